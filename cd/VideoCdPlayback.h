#pragma once

#include "cd/CdActions.h"

#include <optional>
#include <string>
#include <vector>

class CDDevice;
class CdModel;
class MediaPlayerFinder;
class ProcessLauncher;

// The track files of a video CD mounted at discRoot: the ordinary files
// *.DAT (not hidden, not folders) in its MPEGAV folder, both names matched
// without regard to case, as full paths sorted by name. Empty when the disc
// has no such folder or files; nothing when the disc cannot be read.
std::optional<std::vector<std::string>> ListVideoCdTracks(const std::string& discRoot);

// Plays the next track of the video CD in the drive with the player chosen
// on the Miscellaneous page: the system's media player or the program in
// txtPlayer, started with the track's path as its one argument. The
// hotkey and auto-play share the position of the next track; after the
// last track the first one plays again. A failure starts again from the
// first track next time and is not reported.
class VideoCdPlayback final : public VideoCdPlayer
{
public:
    VideoCdPlayback(const CdModel& pages, const CDDevice& device, const MediaPlayerFinder& players,
        ProcessLauncher& launcher);

    void PlayVideoCD() override;
    // The 0-based position of the next track to play.
    int intNextTrack() const { return m_intNextTrack; }

private:
    const CdModel& m_pages;
    const CDDevice& m_device;
    const MediaPlayerFinder& m_players;
    ProcessLauncher& m_launcher;
    int m_intNextTrack = 0;
};
