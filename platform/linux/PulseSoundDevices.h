#pragma once

#include "platform/SoundDevices.h"

// Counts the sinks of the PulseAudio (or PipeWire) sound server; never
// starts a server.
class PulseSoundDevices final : public SoundDevices
{
public:
    int count() const override;
};
