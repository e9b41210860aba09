#pragma once

#include "platform/CDDriveLayer.h"
#include "platform/FileWalker.h"
#include "platform/PowerService.h"
#include "platform/SoundServer.h"

// The Windows build does not reach the sound output, the power calls, the
// CD drives and the fixed drives' search yet: each answers as a system
// without them does, so the user reads why nothing happens instead of a
// false success.

// No output device: the volume keys say so on the status line.
class NoSoundOutput final : public SoundServer
{
public:
    std::optional<std::uint32_t> volumeWord() override { return std::nullopt; }
    void setVolumeWord(std::uint32_t) override { }
    int count() const override { return 0; }
};

// Every request ends with NoService, handed over after the request returns.
class NoPowerService final : public PowerService
{
public:
    void request(PowerRequest what, PowerOutcomeHandler onOutcome) override;
};

// No drive is found; the watch reports only its start.
CDDriveLayer createNoCDDriveLayer();

// No folder to search.
class NoFileWalker final : public FileWalker
{
public:
    std::vector<std::string> searchRoots() const override { return {}; }
    void walk(const std::string&, Visitor&) override { }
};
