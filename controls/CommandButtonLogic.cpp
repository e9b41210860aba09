#include "controls/CommandButtonLogic.h"

#include "platform/Pacer.h"

#include <utility>

CommandButtonLogic::CommandButtonLogic(Pacer& pacer, ButtonHooks hooks)
    : ButtonHover(std::move(hooks))
    , m_pacer(pacer)
{
}

QColor CommandButtonLogic::colour(Face face)
{
    switch (face) {
    case Face::Normal:
        return QColor(0, 0, 0);
    case Face::Hover:
        return QColor(0, 0, 130);
    case Face::Pressed:
        return QColor(128, 128, 255);
    }
    return {};
}

void CommandButtonLogic::pause()
{
    m_pacer.pause(pauseMs);
    m_pacer.pumpEvents();
}

void CommandButtonLogic::mouseMove(double x, double y, double width, double height)
{
    // The pointer left in one jump after a release: the report that sees
    // it outside ends the lit look rather than starting a hover.
    if (std::exchange(m_litAfterRelease, false) && Hover::isOutside(x, y, width, height)) {
        m_face = Face::Normal;
        m_hooks.update();
        m_hooks.capture(false);
        return;
    }
    track(x, y, width, height, [this] { pause(); });
}

void CommandButtonLogic::press()
{
    m_litAfterRelease = false;
    m_face = Face::Pressed;
    m_captionShift += captionShiftStep;
    m_hooks.update();
}

void CommandButtonLogic::release()
{
    if (!m_alive.survives([this] { pause(); }))
        return;
    m_hooks.capture(true);
    layout();
    m_face = Face::Hover;
    m_hooks.update();
    // Click handlers run while the flag still says whether the pointer was
    // over the button; it is cleared only after they return.
    if (m_hovering && !m_alive.survives(std::function(m_hooks.click)))
        return;
    m_hovering = false;
    m_litAfterRelease = true;
}
