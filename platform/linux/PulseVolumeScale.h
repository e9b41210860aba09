#pragma once

#include <cstdint>

// Between a 16-bit channel value (0xFFFF full) and the sound server's
// linear volume (0x10000 its normal maximum, 100 %). Every channel value
// survives the trip there and back; volumes above the normal maximum read
// as full.
namespace PulseVolumeScale {

inline constexpr std::uint32_t normal = 0x10000;
inline constexpr std::uint32_t fullChannel = 0xFFFF;

constexpr std::uint32_t fromChannel(std::uint16_t channel)
{
    return static_cast<std::uint32_t>((std::uint64_t(channel) * normal + fullChannel / 2) / fullChannel);
}

constexpr std::uint16_t toChannel(std::uint32_t volume)
{
    if (volume >= normal)
        return fullChannel;
    return static_cast<std::uint16_t>((std::uint64_t(volume) * fullChannel + normal / 2) / normal);
}

} // namespace PulseVolumeScale
