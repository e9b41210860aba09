/*
 * A sound-device count for tests, set at construction (one by default) or changed later with
 * setCount().
 */
#pragma once

#include "platform/SoundDevices.h"

class FakeSoundDevices final : public SoundDevices
{
public:
    explicit FakeSoundDevices(int count = 1)
        : m_count(count)
    {
    }
    int count() const override { return m_count; }
    void setCount(int count) { m_count = count; }

private:
    int m_count;
};
