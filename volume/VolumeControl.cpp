#include "volume/VolumeControl.h"

#include "controls/StatusLine.h"
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MaxLevel = 100;

std::uint16_t leftChannel(std::uint32_t word)
{
    return static_cast<std::uint16_t>(word & 0xFFFFu);
}

} // namespace

VolumeControl::VolumeControl(Mixer& mixer, StatusLine& status)
    : m_mixer(mixer)
    , m_status(status)
{
}

int VolumeControl::percentFromChannel(std::uint16_t channel)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(channel * 100.0 / 65536.0));
}

std::uint16_t VolumeControl::channelFromPercent(int level)
{
    const int clamped = std::clamp(level, 0, MaxLevel);
    return static_cast<std::uint16_t>(std::nearbyint(clamped * 65535.0 / 100.0));
}

int VolumeControl::GetVolumePercent()
{
    const std::optional<std::uint32_t> word = m_mixer.volumeWord();
    return word ? percentFromChannel(leftChannel(*word)) : 0;
}

void VolumeControl::StepVolume(bool up, int step)
{
    const std::optional<std::uint32_t> word = m_mixer.volumeWord();
    // A device that cannot be read is not written either: a level of 0
    // taken for the real one would otherwise slam the volume down should
    // the device appear between the two calls.
    if (!word) {
        m_status.setStatus("No sound server");
        return;
    }
    const int signedStep = up ? step : -step;
    const int target = std::clamp(signedStep + percentFromChannel(leftChannel(*word)), 0, MaxLevel);
    const std::uint32_t channel = channelFromPercent(target);
    m_mixer.setVolumeWord(channel | (channel << 16));
}
