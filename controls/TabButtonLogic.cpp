#include "controls/TabButtonLogic.h"

TabButtonLogic::TabButtonLogic(ButtonHooks hooks)
    : ButtonHover(std::move(hooks))
{
}

QColor TabButtonLogic::colour(Face face)
{
    switch (face) {
    case Face::Normal:
        return QColor(0, 0, 120);
    case Face::Hover:
        return QColor(0, 0, 180);
    case Face::Selected:
        return QColor(0, 0, 0);
    }
    return {};
}

void TabButtonLogic::mouseMove(double x, double y, double width, double height)
{
    track(x, y, width, height, [] {});
}

void TabButtonLogic::release()
{
    if (!m_alive.survives(std::function(m_hooks.click)))
        return;
    m_face = Face::Selected;
    m_hooks.update();
}

void TabButtonLogic::showUnclick()
{
    // The tab picked before may never see the pointer again (the keyboard
    // picked the new one, or the pointer rests elsewhere), so it does not
    // wait for a movement report to look unpicked.
    m_hooks.capture(false);
    m_face = Face::Normal;
    m_hovering = false;
    m_hooks.update();
}
