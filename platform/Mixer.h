#pragma once

#include <cstdint>
#include <optional>

// The volume of the system's default sound output as one word: the left
// channel in the low 16 bits, the right channel in the high 16 bits, each
// 0 (silent) to 0xFFFF (full). Neither call waits for a sound server that
// is slow or hangs.
class Mixer
{
public:
    virtual ~Mixer() = default;
    // Nothing when there is no sound server or no output device.
    virtual std::optional<std::uint32_t> volumeWord() = 0;
    // Without a sound server or an output device the word is dropped.
    virtual void setVolumeWord(std::uint32_t word) = 0;
};
