#pragma once

#include "controls/ButtonHover.h"

enum class TabButtonFace { Normal, Hover, Selected };

// The tab's states: hover tracking over the whole face, Click on any
// release, then the black look of the selected tab until a movement report
// changes it. ShowUnclick ends the selected look at once and gives back the
// tab's hover and capture, so only the tab picked last looks selected,
// whether the mouse or the keyboard picked it.
class TabButtonLogic : public ButtonHover<TabButtonFace>
{
public:
    using Face = TabButtonFace;

    explicit TabButtonLogic(ButtonHooks hooks);

    void mouseMove(double x, double y, double width, double height);
    void release();
    void showUnclick();

    QColor faceColour() const { return colour(m_face); }
    static QColor colour(Face face);
};
