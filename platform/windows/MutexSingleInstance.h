#pragma once

#include "platform/SingleInstance.h"
#include "platform/windows/WindowsHandle.h"

#include <QString>

// A named mutex in the session's own namespace ("Local\"). The system
// drops the name with the last handle, so a killed copy never blocks the
// next start. A mutex that cannot be made is logged, and the program then
// runs without a claim.
class MutexSingleInstance final : public SingleInstance
{
public:
    explicit MutexSingleInstance(std::wstring name);

    bool claim() override;
    bool held() const override { return m_mutex.valid(); }

    // A name for this user's copies in this session,
    // "Tallowick-<session>-<user>", also for names the whole machine shares
    // (pipes). A backslash, which a kernel name cannot hold, becomes "_".
    static QString nameForSessionUser();

private:
    std::wstring m_name;
    WindowsHandle m_mutex;
};
