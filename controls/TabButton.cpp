/*
 * Wires TabButtonLogic to the button's face. The logic's hooks repaint the face colour, take or
 * release the application's mouse capture for the face, and pick the tab. The face reports pointer
 * movement and release back to the logic. Picking marks the tab and raises Click, and ShowUnclick
 * returns it to its normal look. The arrow keys move the focus among visible, enabled sibling tabs
 * ordered by their vertical position.
 */
#include "controls/TabButton.h"

#include "controls/ButtonFace.h"
#include "controls/MouseCapture.h"
#include "controls/SkinAccessible.h"
#include "controls/Twips.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

TabButton::TabButton(QWidget* parent)
    : CaptionButton(parent, defaultCaption)
    , m_logic(ButtonHooks {
          [this] { refresh(); },
          [this](bool captured) { MouseCapture::forApplication().setCaptured(face(), captured); },
          [this] { Pick(); },
      })
{
    setFixedSize(Twips::toPixels(fixedWidth), Twips::toPixels(fixedHeight));
    face()->caption()->setText(defaultCaption);
    face()->setReports(ButtonFace::Reports {
        // Movement is passed on together with the button's Width and Height, so the logic can tell
        // when the pointer is outside the face.
        [this](double x, double y) { m_logic.mouseMove(x, y, Width(), Height()); },
        [] {},
        [this] { m_logic.release(); },
    });
    layoutElements();
}

void TabButton::ShowUnclick()
{
    m_logic.showUnclick();
    setPicked(false);
}

void TabButton::Pick()
{
    setPicked(true);
    emit Click();
}

void TabButton::setPicked(bool picked)
{
    // An unchanged picked flag announces nothing.
    if (picked == m_picked)
        return;
    m_picked = picked;
    QAccessible::State changed;
    // The flag marks which state changed, not its new value; the tool reads the value from the
    // interface.
    changed.selected = true;
    SkinAccessible::announceState(this, changed);
}

void TabButton::layoutElements()
{
    face()->setGeometry(0, 0, Twips::toPixels(fixedWidth), Twips::toPixels(fixedHeight));
    face()->placeCaption(
        (fixedWidth - face()->captionWidth()) / 2, (fixedHeight - face()->captionHeight()) / 2 - 15);
    refresh();
}

void TabButton::refresh()
{
    face()->setColour(m_logic.faceColour());
}

void TabButton::pressByKey()
{
    // Space or Enter take the same release path as the mouse, so Click and the selected look
    // follow.
    m_logic.release();
}

void TabButton::keyPressEvent(QKeyEvent* event)
{
    int direction = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        direction = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        direction = 1;
        break;
    default:
        CaptionButton::keyPressEvent(event);
        return;
    }
    if (TabButton* next = neighbour(direction))
        next->setFocus(Qt::TabFocusReason);
}

TabButton* TabButton::neighbour(int direction) const
{
    if (parentWidget() == nullptr)
        return nullptr;
    std::vector<TabButton*> column;
    // Only direct children count, so tabs nested deeper are skipped.
    for (TabButton* tab : parentWidget()->findChildren<TabButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (tab->isVisible() && tab->isEnabled())
            column.push_back(tab);
    std::sort(column.begin(), column.end(), [](const TabButton* a, const TabButton* b) { return a->y() < b->y(); });
    const auto here = std::find(column.begin(), column.end(), this);
    if (here == column.end())
        return nullptr;
    // No wrapping: in a column of three, the top tab with direction -1 gives -1, and the bottom
    // tab with +1 gives 3; both return nullptr.
    const auto at = (here - column.begin()) + direction;
    if (at < 0 || at >= std::ssize(column))
        return nullptr;
    return column[size_t(at)];
}
