/*
 * Turns a hotkey box's focus into a hotkey prompt: attach wires the box's focus signal to
 * FocusGained, which moves the focus to the save button, opens the prompt preset from the box's
 * text, and writes back a non-empty result.
 */
#include "hotkeys/HotkeyBoxFlow.h"

#include "controls/TextBox.h"
#include "hotkeys/HotkeyPrompt.h"

#include <QPointer>

HotkeyBoxFlow::HotkeyBoxFlow(HotkeyPrompt& prompt, QObject* parent)
    : QObject(parent)
    , m_prompt(prompt)
{
}

void HotkeyBoxFlow::attach(TextBox& box, QWidget& saveButton)
{
    connect(&box, &TextBox::FocusGained, this, [this, &box, &saveButton] { FocusGained(box, saveButton); });
}

void HotkeyBoxFlow::FocusGained(TextBox& box, QWidget& saveButton)
{
    // The box may go away while the dialog runs (the window closes).
    const QPointer<TextBox> guard = &box;
    saveButton.setFocus();
    m_prompt.showDialog();
    const QString result = m_prompt.AskHotkey(box.Text());
    if (!guard)
        return;
    box.ShowNormal();
    if (!result.isEmpty())
        box.setText(result);
}
