#pragma once

#include "platform/KeyStateSource.h"

#include <functional>
#include <memory>

// The sources a platform can offer, each made on demand; one that cannot
// see the keyboard gives no source (nullptr), and an empty function stands
// for a source the platform lacks.
struct KeySourceCandidates
{
    using Make = std::function<std::unique_ptr<KeyStateSource>()>;
    Make inputDevices;
    Make portal;
    Make xRecord;
};

// A session counts as Wayland when XDG_SESSION_TYPE says so or a Wayland
// display is named; either may be null.
bool isWaylandSession(const char* sessionType, const char* waylandDisplay);

// An X11 session uses X Record. A Wayland session uses the kernel's
// keyboards when one is readable, else the global-shortcuts portal when a
// session bus is there (a portal source hands the keys on by itself when
// the desktop binds nothing), else X Record, which sees keys only while an
// X11 window has the focus. Only the candidates needed are made.
ChosenKeySource chooseKeySource(bool waylandSession, const KeySourceCandidates& candidates);
