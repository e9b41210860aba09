#pragma once

#include "platform/KeyGrabProbe.h"

// A passive grab of the combination on the root window, released at once;
// the server refuses it when another client holds it. Asks over the
// program's own X connection; the checked request brings the server's
// refusal back here instead of to an error handler.
class X11KeyGrabProbe final : public KeyGrabProbe
{
public:
    bool heldByAnotherProgram(bool ctrl, bool alt, bool shift, bool win, char character) override;
};
