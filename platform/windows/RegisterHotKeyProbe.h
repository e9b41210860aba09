#pragma once

#include "platform/KeyGrabProbe.h"

// Registers the combination as a hotkey of this thread and releases it at
// once; the system refuses it when another program registered it.
class RegisterHotKeyProbe final : public KeyGrabProbe
{
public:
    bool heldByAnotherProgram(bool ctrl, bool alt, bool shift, bool win, char character) override;
};
