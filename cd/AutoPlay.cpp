/*
 * Plays a video CD when the capacity of the mounted disc differs from the last one seen, while the
 * auto-play box is ticked. chkAutoPlay_Click starts or stops the drive watch, whose callback is
 * tmrCD_Timer. tmrCD_Timer reads DiskCapacity and records it in m_lngLastCDSize.
 */
#include "cd/AutoPlay.h"

#include "cd/CdActions.h"
#include "cd/CdLogging.h"
#include "cd/CdModel.h"
#include "controls/StatusLine.h"
#include "platform/CDDevice.h"
#include "platform/DiscChangeWatch.h"

AutoPlay::AutoPlay(const CdModel& pages, StatusLine& status, const CDDevice& device, DiscChangeWatch& watch,
    VideoCdPlayer& player)
    : m_pages(pages)
    , m_status(status)
    , m_device(device)
    , m_watch(watch)
    , m_player(player)
{
}

void AutoPlay::chkAutoPlay_Click(bool ticked)
{
    if (!ticked) {
        m_watch.stop();
        m_status.setStatus("Auto play VCD is deactivated.");
        return;
    }
    m_status.setStatus("Auto play VCD is activated.");
    if (m_pages.cdDrive().empty())
        return;
    m_watch.start([this] { tmrCD_Timer(); });
}

void AutoPlay::tmrCD_Timer()
{
    const std::uint64_t capacity = DiskCapacity();
    // Equal capacities cause no play, including 0 seen twice when there is no disc.
    if (capacity == m_lngLastCDSize)
        return;
    qCDebug(lcCd) << "disc capacity" << m_lngLastCDSize << "->" << capacity;
    m_lngLastCDSize = capacity;
    m_player.PlayVideoCD();
}

std::uint64_t AutoPlay::DiskCapacity() const
{
    const std::string drive = m_pages.cdDrive();
    if (drive.empty() || m_device.mountPoint(drive).empty())
        return 0;
    return m_device.mediumSize(drive);
}
