#pragma once

#include "platform/CDDevice.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A scripted drive: media sizes and mount points per device, and a record of
// every tray command. holdTray() makes tray commands wait until
// releaseTray(), as a slow drive would; they may come from another thread.
class FakeCDDevice final : public CDDevice
{
public:
    struct Disc
    {
        std::uint64_t size = 0;
        std::string mountPoint;
    };

    bool moveTray(const std::string& device, bool open) override
    {
        std::unique_lock lock(m_mutex);
        ++m_heldCalls;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_holding; });
        --m_heldCalls;
        m_trayMoves.push_back(device + (open ? " open" : " close"));
        m_changed.notify_all();
        return m_trayWorks;
    }
    std::uint64_t mediumSize(const std::string& device) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto disc = m_discs.find(device);
        return disc == m_discs.end() ? 0 : disc->second.size;
    }
    std::string mountPoint(const std::string& device) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto disc = m_discs.find(device);
        return disc == m_discs.end() ? std::string() : disc->second.mountPoint;
    }

    void insert(const std::string& device, Disc disc)
    {
        const std::lock_guard lock(m_mutex);
        m_discs[device] = std::move(disc);
    }
    void remove(const std::string& device)
    {
        const std::lock_guard lock(m_mutex);
        m_discs.erase(device);
    }
    void setTrayWorks(bool works)
    {
        const std::lock_guard lock(m_mutex);
        m_trayWorks = works;
    }
    void holdTray()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void releaseTray()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    // Waits until a tray command is held, at most timeout; false when none
    // came.
    bool waitUntilHeld(std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_heldCalls > 0; });
    }
    // Waits until count tray commands have been carried out, at most
    // timeout; the commands so far.
    std::vector<std::string> waitForTrayMoves(size_t count, std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, timeout, [&] { return m_trayMoves.size() >= count; });
        return m_trayMoves;
    }
    std::vector<std::string> trayMoves() const
    {
        const std::lock_guard lock(m_mutex);
        return m_trayMoves;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, Disc> m_discs;
    std::vector<std::string> m_trayMoves;
    bool m_trayWorks = true;
    bool m_holding = false;
    int m_heldCalls = 0;
};
