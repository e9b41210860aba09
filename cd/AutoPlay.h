#pragma once

#include <cstdint>

class CDDevice;
class CdModel;
class DiscChangeWatch;
class StatusLine;
class VideoCdPlayer;

// "Auto play video CD": while the box is ticked, a change of the capacity
// of the disc in the drive plays the next video CD track. The capacity is
// checked once the event loop runs after the box was ticked (so a settings
// load that ticks it has loaded the player choice by then) and whenever the
// drive layer reports a possible change, never in a loop. Without a drive
// nothing is watched.
class AutoPlay
{
public:
    AutoPlay(const CdModel& pages, StatusLine& status, const CDDevice& device, DiscChangeWatch& watch,
        VideoCdPlayer& player);
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;

    // The box became ticked (true) or clear (false).
    void chkAutoPlay_Click(bool ticked);
    // One check: plays when the capacity differs from the last one seen.
    void tmrCD_Timer();
    // The size of the disc in the drive once it is mounted (a disc can only
    // be played from then on); 0 without a drive, a disc or its mount.
    std::uint64_t DiskCapacity() const;
    std::uint64_t lngLastCDSize() const { return m_lngLastCDSize; }

private:
    const CdModel& m_pages;
    StatusLine& m_status;
    const CDDevice& m_device;
    DiscChangeWatch& m_watch;
    VideoCdPlayer& m_player;
    std::uint64_t m_lngLastCDSize = 0;
};
