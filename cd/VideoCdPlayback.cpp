/*
 * Finds the MPEGAV folder on the mounted disc, lists its .DAT files in name order and hands the
 * track at the shared position to a player started detached. The position moves on before
 * launching, wraps past the end and goes back to the first track after a read or launch failure.
 */
#include "cd/VideoCdPlayback.h"

#include "cd/CdLogging.h"
#include "cd/CdModel.h"
#include "cd/MediaPlayerFinder.h"
#include "platform/CDDevice.h"
#include "platform/ProcessLauncher.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text)
{
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

bool IsTrackName(const std::string& name)
{
    const std::string extension = ".DAT";
    // The name must be longer than ".DAT" and not start with a dot. So "avseq01.dat" matches,
    // while ".DAT" and ".x.DAT" do not.
    return name.size() > extension.size() && name.front() != '.'
        && Upper(name.substr(name.size() - extension.size())) == extension;
}

// The disc's MPEGAV folder under any case; the first by name when a disc
// has more than one.
std::optional<fs::path> TrackFolder(const fs::path& root, std::error_code& error)
{
    std::optional<fs::path> found;
    // The walk stops at the first error and leaves it in error for the caller to see.
    for (fs::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The type is checked with its own error, so an entry whose type cannot be read is skipped
        // without ending the walk.
        std::error_code typeError;
        if (Upper(name) == "MPEGAV" && entry->is_directory(typeError) && (!found || entry->path() < *found))
            found = entry->path();
    }
    return found;
}

} // namespace

std::optional<std::vector<std::string>> ListVideoCdTracks(const std::string& discRoot)
{
    std::error_code error;
    const std::optional<fs::path> folder = TrackFolder(fs::path(discRoot), error);
    // An unreadable root gives nothing, while a disc with no MPEGAV folder gives an empty list.
    if (error)
        return std::nullopt;
    std::vector<std::string> tracks;
    if (!folder)
        return tracks;
    for (fs::directory_iterator entry(*folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        if (IsTrackName(entry->path().filename().string()) && entry->is_regular_file(typeError))
            tracks.push_back(entry->path().string());
    }
    if (error)
        return std::nullopt;
    // The directory's own order is not defined on this system; the name
    // order is what a disc's track numbering gives.
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

VideoCdPlayback::VideoCdPlayback(
    const CdModel& pages, const CDDevice& device, const MediaPlayerFinder& players, ProcessLauncher& launcher)
    : m_pages(pages)
    , m_device(device)
    , m_players(players)
    , m_launcher(launcher)
{
}

void VideoCdPlayback::PlayVideoCD()
{
    const std::string drive = m_pages.cdDrive();
    if (drive.empty())
        return;
    const std::string root = m_device.mountPoint(drive);
    if (root.empty()) {
        qCDebug(lcCd) << "no disc mounted from" << drive.c_str();
        return;
    }
    const std::optional<std::vector<std::string>> tracks = ListVideoCdTracks(root);
    if (!tracks) {
        qCDebug(lcCd) << "cannot read the disc at" << root.c_str();
        // Only a disc that cannot be read resets the position. A disc with no tracks leaves it as
        // it was.
        m_intNextTrack = 0;
        return;
    }
    if (tracks->empty())
        return;
    // A position past the end wraps to the first track. With 3 tracks and position 3, track 0
    // plays and the position becomes 1. This also covers a new disc with fewer tracks.
    if (m_intNextTrack < 0 || size_t(m_intNextTrack) >= tracks->size())
        m_intNextTrack = 0;
    const std::string& track = (*tracks)[size_t(m_intNextTrack)];
    // The position moves on before the launch, and the failure branch below puts it back to 0.
    ++m_intNextTrack;
    const std::string player
        = m_pages.optPlayVcdSystemPlayer() ? m_players.FindMediaPlayer() : m_pages.txtPlayer();
    // With no player, no launch is attempted, thanks to the short-circuit.
    if (player.empty() || !m_launcher.startDetached(player, { track })) {
        qCDebug(lcCd) << "could not start" << player.c_str() << "for" << track.c_str();
        m_intNextTrack = 0;
        return;
    }
    qCDebug(lcCd) << "playing" << track.c_str() << "with" << player.c_str();
}
