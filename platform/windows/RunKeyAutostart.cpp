#include "platform/windows/RunKeyAutostart.h"

#include "platform/windows/WindowsText.h"

#include <QLoggingCategory>

#include <windows.h>

Q_LOGGING_CATEGORY(lcAutostart, "tallowick.platform", QtWarningMsg)

namespace {

constexpr wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t ValueName[] = L"Tallowick";

} // namespace

std::string RunKeyAutostart::runValue(const std::string& programPath)
{
    // A Windows path cannot hold a double quote, so none needs escaping.
    return "\"" + programPath + "\"";
}

void RunKeyAutostart::SetRunAtStartup(bool enable)
{
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(
        HKEY_CURRENT_USER, RunKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        qCWarning(lcAutostart) << "cannot open the Run key:" << status;
        return;
    }
    if (enable) {
        const std::wstring value = WideFromUtf8(runValue(m_programPath));
        status = RegSetValueExW(key, ValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
            DWORD((value.size() + 1) * sizeof(wchar_t)));
    } else {
        status = RegDeleteValueW(key, ValueName);
        if (status == ERROR_FILE_NOT_FOUND)
            status = ERROR_SUCCESS;
    }
    if (status != ERROR_SUCCESS)
        qCWarning(lcAutostart) << "cannot change the Run value:" << status;
    RegCloseKey(key);
}

std::string RunningProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}
