#pragma once

#include <QString>

// Asking the user for a hotkey with the selection dialog: show the dialog,
// then AskHotkey presets it from a hotkey text and returns, once the dialog
// has closed, the text chosen with Set, or an empty text for any other way
// of closing it.
class HotkeyPrompt
{
public:
    virtual ~HotkeyPrompt() = default;
    virtual void showDialog() = 0;
    virtual QString AskHotkey(const QString& text) = 0;
};
