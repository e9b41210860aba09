/*
 * Moves the drive's tray on a worker thread. SetCDDoor stores the newest command under the mutex
 * and wakes the thread, and run takes the command out and moves the tray. The destructor sets
 * m_stopping, drops any waiting command and joins the thread.
 */
#include "cd/CDTray.h"

#include "cd/CdLogging.h"
#include "cd/CdModel.h"
#include "platform/CDDevice.h"

CDTray::CDTray(const CdModel& pages, CDDevice& device)
    : m_pages(pages)
    , m_device(device)
{
}

CDTray::~CDTray()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.reset();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CDTray::SetCDDoor(bool open)
{
    const std::string device = m_pages.cdDrive();
    if (device.empty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = Command { device, open };
        // The thread is started by the first command only: a program that
        // never moves the tray keeps no thread for it.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void CDTray::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_waiting; });
        if (m_stopping)
            return;
        const Command command = *m_waiting;
        m_waiting.reset();
        // The lock is released during the slow moveTray, so SetCDDoor can replace the waiting
        // command meanwhile.
        lock.unlock();
        const bool moved = m_device.moveTray(command.device, command.open);
        qCDebug(lcCd) << "tray" << (command.open ? "open" : "close") << (moved ? "done" : "failed");
        lock.lock();
    }
}
