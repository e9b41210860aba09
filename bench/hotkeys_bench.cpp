// Prints the cost of an idle watcher tick (time and allocations) and, when an
// X display is at hand, the time from an injected key press to HotKeyPressed.

#include "hotkeys/HotKey.h"
#include "hotkeys/HotKeyTimer.h"
#include "hotkeys/HotkeyText.h"
#include "hotkeys/KeyEventTicker.h"
#include "platform/Clock.h"
#include "platform/KeyInjector.h"
#include "platform/KeyStateSource.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/X11RecordKeySource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Counts every call of the replaced global operator new, so the idle bench can take the difference
// before and after its loop as the number of allocations the ticks made.
std::atomic<long> g_allocations { 0 };
}

// Replaces the allocator for the whole program. A zero size becomes one byte because malloc(0) may
// return null, which would otherwise throw bad_alloc for a valid request.
void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Blocks from the operator new above come from malloc, so every delete, sized or not, must hand
// them back to free.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// A key source where no key is ever down and no event is pending, so every tick sees the idle
// state.
class IdleKeys final : public KeyStateSource
{
public:
    std::int16_t GetAsyncKeyState(int) override { return 0; }
    void setKeyEventListener(std::function<void()>) override { }
    bool applyKeyEvents() override { return false; }
};

// This timer never fires; the bench calls HotKey::tick itself.
class ManualTimer final : public HotKeyTimer
{
public:
    void setTickHandler(std::function<void()>) override { }
    void setRunning(bool) override { }
    void tickAfter(std::uint32_t) override { }
};

class StoppedClock final : public Clock
{
public:
    QDateTime currentDateTime() const override { return {}; }
    std::uint64_t GetTickCount() const override { return 0; }
};

// Ten fixed combinations, then Ctrl + Alt + D through Ctrl + Alt + W ('D' + 19), thirty entries in
// all.
void fillThirtyEntries(HotkeyTable& table)
{
    const char* plan[] = { "Win + Q", "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L", "Ctrl + Alt + C",
        "Win + A", "Win + S", "Win + P", "Win + 2", "Win + 1" };
    for (const char* text : plan)
        RegisterHotkeyText(table, text);
    for (int k = 0; k < 20; ++k)
        RegisterHotkeyText(table, std::string("Ctrl + Alt + ") + static_cast<char>('D' + k));
}

void benchIdleTick()
{
    IdleKeys keys;
    ManualTimer timer;
    StoppedClock clock;
    HotKey hotKey(keys, timer, clock);
    fillThirtyEntries(hotKey);
    hotKey.setEnable(true);

    constexpr int Ticks = 2'000'000;
    const long allocationsBefore = g_allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < Ticks; ++t)
        hotKey.tick();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long allocations = g_allocations.load() - allocationsBefore;
    // The time per tick is the total divided by Ticks: for example, 50 ms over 2,000,000 ticks
    // prints 25.0 ns.
    const double ns = std::chrono::duration<double, std::nano>(elapsed).count() / Ticks;
    std::printf("idle tick, %d entries: %.1f ns per tick, %ld allocations in %d ticks\n", hotKey.count(), ns,
        allocations, Ticks);
}

// Needs a display with RECORD and XTEST; without either it prints a skip line and returns.
void benchPressLatency(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    X11RecordKeySource keys;
    std::unique_ptr<KeyInjector> injector = createKeyInjector();
    if (!keys.isWatching() || !injector->isAvailable()) {
        std::printf("press latency: no X display with RECORD and XTEST, skipped\n");
        return;
    }
    KeyEventTicker ticker(keys);
    SystemClock systemClock;
    HotKey hotKey(keys, ticker, systemClock);
    fillThirtyEntries(hotKey);
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 latencyNs = -1;
    // Index 0 is "Win + Q", the first entry registered. Only the first report after clock.start is
    // taken, and it ends the wait.
    hotKey.setHotKeyPressedHandler([&](int index) {
        if (index == 0 && latencyNs < 0) {
            latencyNs = clock.nsecsElapsed();
            loop.quit();
        }
    });
    hotKey.setEnable(true);

    // Runs the event loop for ms milliseconds so that injected events are delivered before the
    // next step.
    auto settle = [&](int ms) {
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    constexpr int Rounds = 60;
    std::vector<double> samples;
    for (int round = 0; round < Rounds; ++round) {
        // Win goes down before the clock starts, so the measured span covers only the Q press.
        injector->sendKey(VirtualKey::LeftWin, true);
        settle(5);
        latencyNs = -1;
        clock.start();
        injector->sendKey('Q', true);
        // Waits at most 500 ms. If no report arrives, latencyNs stays -1 and the round is dropped.
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        injector->sendKey('Q', false);
        injector->sendKey(VirtualKey::LeftWin, false);
        settle(40);
        // The first five rounds are discarded as warm-up, so at most 55 samples are kept.
        if (latencyNs >= 0 && round >= 5)
            samples.push_back(static_cast<double>(latencyNs) / 1e6);
    }
    if (samples.empty()) {
        std::printf("press latency: HotKeyPressed never arrived\n");
        return;
    }
    std::sort(samples.begin(), samples.end());
    // Percentiles are taken by index into the sorted list: with 55 samples the median is
    // samples[27] and p90 is samples[49].
    std::printf("key press -> HotKeyPressed: median %.3f ms, p90 %.3f ms, max %.3f ms (%zu presses)\n",
        samples[samples.size() / 2], samples[samples.size() * 9 / 10], samples.back(), samples.size());
}

} // namespace

int main(int argc, char* argv[])
{
    benchIdleTick();
    benchPressLatency(argc, argv);
    return 0;
}
