#pragma once

// How many sound output devices the system has (0 without a sound server).
class SoundDevices
{
public:
    virtual ~SoundDevices() = default;
    virtual int count() const = 0;
};
