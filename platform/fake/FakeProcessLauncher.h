/*
 * A launcher for tests that keeps each requested start's program, arguments and working directory
 * so a test can check them.
 */
#pragma once

#include "platform/ProcessLauncher.h"

#include <string>
#include <vector>

// Records every start instead of starting anything; setFails() makes the
// next starts report failure.
class FakeProcessLauncher final : public ProcessLauncher
{
public:
    struct Start
    {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingDirectory;
    };

    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
        const std::string& workingDirectory = {}) override
    {
        m_starts.push_back({ program, arguments, workingDirectory });
        // Each start is recorded even when it reports failure, so a failing launch still shows up
        // in starts().
        return !m_fails;
    }

    void setFails(bool fails) { m_fails = fails; }
    const std::vector<Start>& starts() const { return m_starts; }

private:
    std::vector<Start> m_starts;
    bool m_fails = false;
};
