#pragma once

#include "platform/Mixer.h"

#include <vector>

// A mixer that holds one word and records every write; without a device
// it reads nothing and drops writes, as the real one does.
class FakeMixer final : public Mixer
{
public:
    explicit FakeMixer(std::uint32_t word = 0)
        : m_word(word)
    {
    }

    std::optional<std::uint32_t> volumeWord() override
    {
        if (!m_device)
            return std::nullopt;
        return m_word;
    }
    void setVolumeWord(std::uint32_t word) override
    {
        if (!m_device)
            return;
        m_word = word;
        m_writes.push_back(word);
    }

    void setWord(std::uint32_t word) { m_word = word; }
    void setDevice(bool present) { m_device = present; }
    std::uint32_t word() const { return m_word; }
    const std::vector<std::uint32_t>& writes() const { return m_writes; }

private:
    std::uint32_t m_word;
    bool m_device = true;
    std::vector<std::uint32_t> m_writes;
};
