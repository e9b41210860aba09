#include "platform/windows/MutexSingleInstance.h"

#include <QLoggingCategory>

#include <windows.h>

Q_LOGGING_CATEGORY(lcInstance, "tallowick.platform", QtWarningMsg)

MutexSingleInstance::MutexSingleInstance(std::wstring name)
    : m_name(std::move(name))
{
}

bool MutexSingleInstance::claim()
{
    const std::wstring name = L"Local\\" + m_name;
    WindowsHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
    const DWORD error = GetLastError();
    if (!mutex.valid()) {
        // Another object of that name (of another kind, or out of reach):
        // run without a claim rather than not at all.
        qCWarning(lcInstance) << "cannot create the mutex" << QString::fromStdWString(name) << error;
        return true;
    }
    if (error == ERROR_ALREADY_EXISTS)
        return false;
    m_mutex = std::move(mutex);
    return true;
}

QString MutexSingleInstance::nameForSessionUser()
{
    wchar_t user[257] {};
    DWORD length = 257;
    QString name = GetUserNameW(user, &length) ? QString::fromWCharArray(user) : QString();
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QStringLiteral("Tallowick-%1-%2").arg(session).arg(name);
}
