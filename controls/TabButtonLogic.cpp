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
    m_hovering = true;
    m_hooks.capture(true);
}
