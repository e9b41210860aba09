#include "platform/KeySourceChoice.h"

#include <cstring>

namespace {

// Stands in when nothing can see the keyboard: every key reads as up.
class NoKeySource final : public KeyStateSource
{
public:
    std::int16_t GetAsyncKeyState(int) override { return 0; }
    void setKeyEventListener(std::function<void()>) override { }
    bool applyKeyEvents() override { return false; }
};

std::unique_ptr<KeyStateSource> make(const KeySourceCandidates::Make& candidate)
{
    // An empty function and a maker that returns nullptr both give nullptr, so the chooser moves
    // on to the next candidate.
    return candidate ? candidate() : nullptr;
}

} // namespace

bool isWaylandSession(const char* sessionType, const char* waylandDisplay)
{
    // An empty WAYLAND_DISPLAY text does not count as a named display.
    return (sessionType && std::strcmp(sessionType, "wayland") == 0) || (waylandDisplay && *waylandDisplay);
}

ChosenKeySource chooseKeySource(bool waylandSession, const KeySourceCandidates& candidates)
{
    if (waylandSession) {
        if (auto source = make(candidates.inputDevices))
            return { std::move(source), KeySourceKind::InputDevices };
        // The portal is made only when no kernel keyboard source could be made.
        if (auto source = make(candidates.portal))
            return { std::move(source), KeySourceKind::Portal };
    }
    if (auto source = make(candidates.xRecord))
        return { std::move(source), waylandSession ? KeySourceKind::XWaylandOnly : KeySourceKind::XRecord };
    return { std::make_unique<NoKeySource>(), KeySourceKind::None };
}
