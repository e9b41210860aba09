#pragma once

#include "controls/AliveToken.h"
#include "controls/Hover.h"

#include <QColor>

#include <functional>

// What a button's state machine asks of its widget: show the current state,
// take or release the mouse capture, raise Click.
struct ButtonHooks
{
    std::function<void()> update;
    std::function<void(bool captured)> capture;
    std::function<void()> click;
};

// Hover tracking shared by the two buttons. A movement report with the flag
// clear lights the face, sets the flag and takes the capture; a report
// outside the control's bounds while the flag is set releases the capture,
// runs beforeEnd, then gives the face its normal colour and clears the flag.
template <typename Face> class ButtonHover
{
public:
    Face face() const { return m_face; }
    bool hovering() const { return m_hovering; }

protected:
    explicit ButtonHover(ButtonHooks hooks)
        : m_hooks(std::move(hooks))
    {
    }

    void track(double x, double y, double width, double height, const std::function<void()>& beforeEnd)
    {
        if (!m_hovering) {
            m_face = Face::Hover;
            m_hovering = true;
            m_hooks.update();
            m_hooks.capture(true);
        } else if (Hover::isOutside(x, y, width, height)) {
            // The capture goes back before the pause, so the movements
            // meanwhile reach whatever the pointer is over now.
            m_hooks.capture(false);
            if (!m_alive.survives(beforeEnd))
                return;
            m_face = Face::Normal;
            m_hovering = false;
            m_hooks.update();
        }
    }

    ButtonHooks m_hooks;
    Face m_face = Face::Normal;
    bool m_hovering = false;
    AliveToken m_alive;
};
