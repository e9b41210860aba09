#pragma once

#include "platform/DiscChangeWatch.h"

#include <QTimer>

// Reports a possible change once a second while watching: for systems that
// cannot tell when a disc or a mount changed. One check a second of a drive
// costs no measurable CPU.
class PollingDiscWatch final : public DiscChangeWatch
{
public:
    static constexpr int intervalMs = 1000;

    PollingDiscWatch();

    void start(std::function<void()> changed) override;
    void stop() override;
    bool isWatching() const override { return m_timer.isActive(); }

private:
    void report();

    QTimer m_timer;
    std::function<void()> m_changed;
};
