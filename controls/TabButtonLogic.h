#pragma once

#include "controls/CommandButtonLogic.h"

#include <QColor>

// The tab's states: hover tracking over the whole face, Click on any
// release, then the black look of the selected tab until a movement report
// changes it. ShowUnclick arms the flag and the capture so that the next
// report, from wherever the pointer is, ends the selected look.
class TabButtonLogic
{
public:
    enum class Face { Normal, Hover, Selected };

    explicit TabButtonLogic(ButtonHooks hooks);

    void mouseMove(double x, double y, double width, double height);
    void release();
    void showUnclick();

    Face face() const { return m_face; }
    QColor faceColour() const { return colour(m_face); }
    static QColor colour(Face face);
    bool hovering() const { return m_hovering; }

private:
    ButtonHooks m_hooks;
    Face m_face = Face::Normal;
    bool m_hovering = false;
};
