#pragma once

#include "platform/KeyGrabProbe.h"

#include <set>
#include <string>

// Another program holds the combinations listed as "CASW" flags plus the
// character, e.g. "CA..L" for Ctrl + Alt + L.
class FakeKeyGrabProbe final : public KeyGrabProbe
{
public:
    bool heldByAnotherProgram(bool ctrl, bool alt, bool shift, bool win, char character) override
    {
        const std::string key { ctrl ? 'C' : '.', alt ? 'A' : '.', shift ? 'S' : '.', win ? 'W' : '.', character };
        ++asked;
        return held.count(key) > 0;
    }

    std::set<std::string> held;
    int asked = 0;
};
