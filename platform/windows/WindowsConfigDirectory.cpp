/*
 * Finds the settings folder under the user's roaming application data and creates it when missing;
 * it also finds the system's Windows directory.
 */
#include "platform/windows/WindowsConfigDirectory.h"

#include "platform/windows/WindowsText.h"

#include <QLoggingCategory>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

Q_LOGGING_CATEGORY(lcConfigDirectory, "tallowick.platform", QtWarningMsg)

namespace {

// KF_FLAG_CREATE makes the folder when it is missing. The shell's buffer is freed on the failure
// path too, and failure gives an empty path.
std::string roamingAppData()
{
    PWSTR folder = nullptr;
    std::string path;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK)
        path = Utf8FromWide(folder);
    CoTaskMemFree(folder);
    return path;
}

} // namespace

std::string WindowsConfigDirectory::WindowsDirectory() const
{
    const std::string base = roamingAppData();
    // "unknown" marks the missing base; the factory compares against it before taking over
    // settings.
    if (base.empty())
        return "unknown";
    const std::string directory = base + "\\Tallowick";
    // A directory that cannot be made is left to the settings writes,
    // which report their own failure.
    if (!CreateDirectoryW(WideFromUtf8(directory).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        qCWarning(lcConfigDirectory) << "cannot create" << directory.c_str();
    return directory;
}

std::string SystemWindowsDirectory()
{
    wchar_t buffer[MAX_PATH + 1] {};
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    // 0 means failure, and a result above MAX_PATH is the size the buffer would need, so both give
    // empty text.
    return length == 0 || length > MAX_PATH ? std::string() : Utf8FromWide(std::wstring_view(buffer, length));
}
