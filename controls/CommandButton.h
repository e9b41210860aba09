#pragma once

#include "controls/CaptionButton.h"
#include "controls/CommandButtonLogic.h"

class Pacer;

// The skinned push button: a light-blue outline around a face that lights
// up under the pointer and looks pressed while a mouse button is held on it.
// Any mouse button raises Click on release when the pointer is still counted
// as over the button; so do Space and Enter while it has the focus, and
// Escape anywhere in its window once it is made the window's cancel button.
class CommandButton : public CaptionButton
{
    Q_OBJECT

public:
    // The pacer serves the button's short pauses; by default they really
    // wait and then serve pending events.
    explicit CommandButton(QWidget* parent = nullptr, Pacer* pacer = nullptr);

    static inline const QString defaultCaption = QStringLiteral("command button");

    const CommandButtonLogic& state() const { return m_logic; }
    // Escape in the button's window presses it from now on.
    void makeCancelButton();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void layoutElements() override;

private:
    void refresh();

    CommandButtonLogic m_logic;
    // Whether accessibility tools were last told the button is pressed.
    bool m_shownPressed = false;
};
