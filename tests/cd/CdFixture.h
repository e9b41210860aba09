#pragma once

#include "cd/AutoPlay.h"
#include "cd/CdModel.h"
#include "cd/MediaPlayerFinder.h"
#include "cd/VideoCdPlayback.h"
#include "platform/fake/FakeCDDevice.h"
#include "platform/fake/FakeDiscChangeWatch.h"
#include "platform/fake/FakeProcessLauncher.h"
#include "tests/controls/RecordingStatusFixture.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The page model with the drive /dev/sr0 found and the system's player
// chosen.
struct CdPageModel : CdModel
{
    CdPageModel()
    {
        showCDDrive("/dev/sr0");
        selectOptPlayVcd(0);
    }
};

// A temporary directory that stands for mounted discs and for a directory
// of the search path where media players are installed.
class CdScratch
{
public:
    std::string path(const std::string& relative) const
    {
        return (std::filesystem::path(m_dir.path().toStdString()) / relative).string();
    }
    // A disc at path(name) with the given files, folders ending in '/'.
    std::string disc(const std::string& name, const std::vector<std::string>& files) const
    {
        const std::string root = path(name);
        std::filesystem::create_directories(root);
        for (const std::string& file : files) {
            const std::filesystem::path entry = std::filesystem::path(root) / file;
            if (file.back() == '/') {
                std::filesystem::create_directories(entry);
            } else {
                std::filesystem::create_directories(entry.parent_path());
                std::ofstream(entry) << "track";
            }
        }
        return root;
    }
    // An executable file at path(relative).
    std::string program(const std::string& relative) const
    {
        const std::string file = path(relative);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << "#!/bin/sh\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }

private:
    QTemporaryDir m_dir;
};

// Video CD playing and auto-play over a fake drive /dev/sr0, a fake disc
// watch and a process starter that records what it was asked to start. The
// system's media player is looked for in scratch's "bin" only.
struct CdRig
{
    static constexpr const char* drive = "/dev/sr0";

    CdScratch scratch;
    CdPageModel pages;
    RecordingStatus status;
    FakeCDDevice device;
    FakeDiscChangeWatch watch;
    FakeProcessLauncher launcher;
    MediaPlayerFinder players { { scratch.path("bin") } };
    VideoCdPlayback videoCd { pages, device, players, launcher };
    AutoPlay autoPlay { pages, status, device, watch, videoCd };

    std::string installPlayer(const std::string& name = "mpv") { return scratch.program("bin/" + name); }
    // Puts a disc of that size into the drive, mounted at its root.
    void insert(const std::string& root, std::uint64_t size) { device.insert(drive, { size, root }); }
    // The single argument of every start so far.
    std::vector<std::string> played() const
    {
        std::vector<std::string> tracks;
        for (const FakeProcessLauncher::Start& start : launcher.starts())
            tracks.push_back(start.arguments.size() == 1 ? start.arguments[0] : "(not one argument)");
        return tracks;
    }
};
