#include "platform/windows/ShellExecuteLauncher.h"

#include "platform/windows/CommandLineQuoting.h"
#include "platform/windows/WindowsText.h"

#include <QLoggingCategory>

#include <windows.h>

#include <shellapi.h>

Q_LOGGING_CATEGORY(lcLauncher, "tallowick.launcher", QtWarningMsg)

bool ShellExecuteLauncher::startDetached(const std::string& program,
    const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    const std::wstring file = WideFromUtf8(program);
    const std::wstring parameters = WideFromUtf8(JoinCommandLine(arguments));
    const std::wstring directory = WideFromUtf8(workingDirectory);
    SHELLEXECUTEINFOW start {};
    start.cbSize = sizeof(start);
    // NOASYNC: the call returns only once the start is done, as this
    // thread may end before the shell's own would.
    start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
    start.lpVerb = nullptr;
    start.lpFile = file.c_str();
    start.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    start.lpDirectory = directory.empty() ? nullptr : directory.c_str();
    start.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&start)) {
        qCWarning(lcLauncher) << "cannot start" << program.c_str() << "- error" << GetLastError();
        return false;
    }
    if (start.hProcess != nullptr)
        CloseHandle(start.hProcess);
    return true;
}
