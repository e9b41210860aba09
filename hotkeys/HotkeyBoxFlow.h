#pragma once

#include <QObject>

class HotkeyPrompt;
class TextBox;
class QWidget;

// The hotkey boxes of the settings pages: when a box gains the focus, the
// focus moves on to its page's save button, the selection dialog opens and
// is preset from the box's text, and a hotkey chosen with Set replaces the
// box's text. Any other close leaves the box as it was. The watcher learns
// the new text only at the next start.
class HotkeyBoxFlow final : public QObject
{
public:
    explicit HotkeyBoxFlow(HotkeyPrompt& prompt, QObject* parent = nullptr);

    // Runs FocusGained for every focus the box gains. Boxes that hold no
    // hotkey (the volume step) are simply not attached.
    void attach(TextBox& box, QWidget& saveButton);
    void FocusGained(TextBox& box, QWidget& saveButton);

private:
    HotkeyPrompt& m_prompt;
};
