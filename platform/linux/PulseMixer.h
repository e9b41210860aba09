#pragma once

#include "platform/SoundServer.h"

#include <chrono>
#include <memory>

class PulseConnection;

// The default sink of the PulseAudio (or PipeWire) sound server. libpulse
// is loaded at the first call; one connection (PulseConnection) is then
// kept, served on a thread of its own, and followed as the server's default
// sink changes or its volume is changed elsewhere (DefaultSinkState). Reads
// answer from what the server last reported and writes are queued, so
// neither waits for the server.
class PulseMixer final : public SoundServer
{
public:
    // A call that starts a connection waits at most settleWait for it to
    // learn the default sink, so that the first press after a start acts.
    explicit PulseMixer(std::chrono::milliseconds settleWait = std::chrono::milliseconds(250));
    ~PulseMixer() override;
    PulseMixer(const PulseMixer&) = delete;
    PulseMixer& operator=(const PulseMixer&) = delete;

    std::optional<std::uint32_t> volumeWord() override;
    void setVolumeWord(std::uint32_t word) override;
    // The number of sinks, 0 without a server.
    int count() const override;

private:
    std::unique_ptr<PulseConnection> m_connection;
};
