/*
 * Turns the text field's events into flag changes and hook calls. apply records the highlight and
 * asks the widget to repaint. typed runs the KeyPressed handler under an alive token and turns
 * Enter into EnterPressed. A hover starts on any first movement and ends once the pointer is
 * outside the bounds, unless the field has the focus.
 */
#include "controls/TextBoxLogic.h"

#include "controls/Hover.h"
#include "platform/Pacer.h"

TextBoxLogic::TextBoxLogic(Pacer& pacer, Hooks hooks)
    : m_pacer(pacer)
    , m_hooks(std::move(hooks))
{
}

void TextBoxLogic::apply(bool highlighted)
{
    m_highlighted = highlighted;
    m_hooks.update();
}

int TextBoxLogic::typed(int code)
{
    if (!m_enabled)
        return code;
    // If the handler destroyed the owner, 0 is returned without touching any other member.
    if (!m_alive.survives([&code, keyPressed = m_hooks.keyPressed] { keyPressed(code); }))
        return 0;
    if (code == enterCode) {
        m_hooks.enterPressed();
        code = 0;
    }
    return code;
}

void TextBoxLogic::innerFocusIn()
{
    m_focused = true;
    apply(true);
    // A disabled field still takes the highlight but raises no FocusGained.
    if (m_enabled)
        m_hooks.focusGained();
}

void TextBoxLogic::innerFocusOut()
{
    m_focused = false;
    apply(false);
    m_hovering = false;
    m_hooks.capture(false);
}

void TextBoxLogic::controlFocusOut()
{
    m_focused = false;
    apply(false);
}

void TextBoxLogic::mouseMove(double x, double y, double width, double height)
{
    // The first report after a hover end starts a new hover wherever the pointer is.
    if (!m_hovering) {
        apply(true);
        m_hovering = true;
        m_hooks.capture(true);
    } else if (Hover::isOutside(x, y, width, height) && !m_focused) {
        // Waits briefly before the hover-end repaint and the release of the capture.
        m_pacer.pause(hoverEndPauseMs);
        apply(false);
        m_hovering = false;
        m_hooks.capture(false);
    }
}

void TextBoxLogic::showNormal()
{
    apply(false);
}
