#pragma once

#include "cd/CdActions.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CDDevice;
class CdModel;

// Opens and closes the tray of the drive found at load. A drive may take
// seconds to answer, so the command runs on a thread of its own and
// SetCDDoor returns at once. Commands run one after the other; while one
// runs, a newer command replaces the one still waiting, so the tray ends as
// the last press asked. A failure is not reported.
class CDTray final : public CdTray
{
public:
    CDTray(const CdModel& pages, CDDevice& device);
    // Drops a waiting command and waits for a running one.
    ~CDTray() override;
    CDTray(const CDTray&) = delete;
    CDTray& operator=(const CDTray&) = delete;

    void SetCDDoor(bool open) override;

private:
    struct Command
    {
        std::string device;
        bool open = false;
    };

    void run();

    const CdModel& m_pages;
    CDDevice& m_device;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Command> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
};
