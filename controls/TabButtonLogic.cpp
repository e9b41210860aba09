#include "controls/TabButtonLogic.h"

#include "controls/Hover.h"

TabButtonLogic::TabButtonLogic(ButtonHooks hooks)
    : m_hooks(std::move(hooks))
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
    if (!m_hovering) {
        m_face = Face::Hover;
        m_hovering = true;
        m_hooks.update();
        m_hooks.capture(true);
    } else if (Hover::isOutside(x, y, width, height)) {
        m_face = Face::Normal;
        m_hovering = false;
        m_hooks.update();
        m_hooks.capture(false);
    }
}

void TabButtonLogic::release()
{
    m_hooks.click();
    m_face = Face::Selected;
    m_hooks.update();
}

void TabButtonLogic::showUnclick()
{
    m_hovering = true;
    m_hooks.capture(true);
}
