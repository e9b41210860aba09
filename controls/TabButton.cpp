#include "controls/TabButton.h"

#include "controls/ButtonFace.h"
#include "controls/MouseCapture.h"
#include "controls/SkinAccessible.h"
#include "controls/Twips.h"

#include <QLabel>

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
    if (picked == m_picked)
        return;
    m_picked = picked;
    QAccessible::State changed;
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
