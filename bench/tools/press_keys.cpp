// Presses key combinations on the desktop (XTEST on X11, SendInput on
// Windows) on a schedule and prints, for each, the monotonic clock in
// nanoseconds right before its character key went down, and the combination.
//
// Usage: press_keys STEP...   where STEP is DELAY_MS:COMBINATION, the delay
// counted from the previous step's planned time (not from when it ended),
// and COMBINATION is modifiers and one character joined by '+', e.g.
// 50:ctrl+alt+n or 0:win+q. Modifiers: ctrl, alt, shift, win, rwin.

#include "platform/KeyInjector.h"
#include "platform/KeyStateSource.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Step
{
    long delayMs;
    std::vector<int> modifiers;
    int key;
    std::string text;
};

bool parseStep(const std::string& argument, Step& step)
{
    const std::size_t colon = argument.find(':');
    if (colon == std::string::npos)
        return false;
    step.delayMs = std::stol(argument.substr(0, colon));
    step.text = argument.substr(colon + 1);
    std::string rest = step.text;
    step.modifiers.clear();
    for (;;) {
        const std::size_t plus = rest.find('+');
        if (plus == std::string::npos)
            break;
        const std::string word = rest.substr(0, plus);
        rest = rest.substr(plus + 1);
        if (word == "ctrl")
            step.modifiers.push_back(VirtualKey::Control);
        else if (word == "alt")
            step.modifiers.push_back(VirtualKey::Menu);
        else if (word == "shift")
            step.modifiers.push_back(VirtualKey::Shift);
        else if (word == "win")
            step.modifiers.push_back(VirtualKey::LeftWin);
        else if (word == "rwin")
            step.modifiers.push_back(VirtualKey::RightWin);
        else
            return false;
    }
    if (rest.size() != 1)
        return false;
    step.key = std::toupper(static_cast<unsigned char>(rest[0]));
    return true;
}

long long nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void sleepUntil(long long ns)
{
    const timespec until { static_cast<time_t>(ns / 1'000'000'000LL),
        static_cast<long>(ns % 1'000'000'000LL) };
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) { }
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<Step> steps;
    for (int a = 1; a < argc; ++a) {
        Step step;
        if (!parseStep(argv[a], step)) {
            std::fprintf(stderr, "press_keys: bad step %s\n", argv[a]);
            return 2;
        }
        steps.push_back(step);
    }
    const std::unique_ptr<KeyInjector> injector = createKeyInjector();
    if (!injector->isAvailable()) {
        std::fprintf(stderr, "press_keys: no X display with XTEST\n");
        return 1;
    }
    long long planned = nowNs();
    for (const Step& step : steps) {
        planned += step.delayMs * 1'000'000LL;
        sleepUntil(planned);
        for (int modifier : step.modifiers)
            injector->sendKey(modifier, true);
        const long long pressed = nowNs();
        injector->sendKey(step.key, true);
        injector->sendKey(step.key, false);
        for (auto modifier = step.modifiers.rbegin(); modifier != step.modifiers.rend(); ++modifier)
            injector->sendKey(*modifier, false);
        std::printf("%lld %s\n", pressed, step.text.c_str());
    }
    return 0;
}
