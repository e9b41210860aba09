#pragma once

#include "controls/AliveToken.h"

#include <QColor>

#include <functional>

class Pacer;

// The text field's flags, colour and key rules. The focus flag follows the
// inner box's focus; the hover flag goes with the mouse capture. The colour
// is whatever the last step applied: the highlight on a hover start or when
// the inner box receives the focus, the normal colour on creation, a hover
// end, a loss of focus or ShowNormal. Positions and sizes are in twips.
class TextBoxLogic
{
public:
    struct Hooks
    {
        std::function<void()> update;
        std::function<void(bool captured)> capture;
        std::function<void(int& keyAscii)> keyPressed;
        std::function<void()> enterPressed;
        std::function<void()> focusGained;
    };

    static constexpr int enterCode = 13;
    static constexpr int hoverEndPauseMs = 50;
    static QColor normalColour() { return QColor(0, 0, 0); }
    static QColor highlightColour() { return QColor(0, 64, 124); }

    TextBoxLogic(Pacer& pacer, Hooks hooks);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // A character typed into the inner box; returns the code the inner box
    // receives, 0 for none (also when a handler deleted the field).
    int typed(int code);
    void innerFocusIn();
    void innerFocusOut();
    void controlFocusOut();
    void mouseMove(double x, double y, double width, double height);
    void showNormal();

    bool highlighted() const { return m_highlighted; }
    QColor colour() const { return m_highlighted ? highlightColour() : normalColour(); }
    bool focused() const { return m_focused; }
    bool hovering() const { return m_hovering; }

private:
    void apply(bool highlighted);

    Pacer& m_pacer;
    Hooks m_hooks;
    bool m_enabled = true;
    bool m_focused = false;
    bool m_hovering = false;
    bool m_highlighted = false;
    AliveToken m_alive;
};
