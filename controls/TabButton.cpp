#include "controls/TabButton.h"

#include "controls/ButtonFace.h"
#include "controls/MouseCapture.h"
#include "controls/Twips.h"

#include <QLabel>

TabButton::TabButton(QWidget* parent)
    : UserControl(parent)
    , m_face(new ButtonFace(this))
    , m_logic(ButtonHooks {
          [this] { refresh(); },
          [this](bool captured) { MouseCapture::forApplication().setCaptured(m_face, captured); },
          [this] { emit Click(); },
      })
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Twips::toPixels(fixedWidth), Twips::toPixels(fixedHeight));
    m_face->caption()->setText(m_caption);
    m_face->setReports(ButtonFace::Reports {
        [this](double x, double y) { m_logic.mouseMove(x, y, Width(), Height()); },
        [] {},
        [this] { m_logic.release(); },
    });
    layoutElements();
}

void TabButton::setCaption(const QString& caption)
{
    m_caption = caption;
    emit PropertyChanged(QStringLiteral("Caption"));
    m_face->caption()->setText(caption);
    layoutElements();
}

void TabButton::ShowUnclick()
{
    m_logic.showUnclick();
}

void TabButton::layoutElements()
{
    m_face->setGeometry(0, 0, Twips::toPixels(fixedWidth), Twips::toPixels(fixedHeight));
    m_face->placeCaption(
        (fixedWidth - m_face->captionWidth()) / 2, (fixedHeight - m_face->captionHeight()) / 2 - 15);
    refresh();
}

void TabButton::refresh()
{
    m_face->setColour(m_logic.faceColour());
}

void TabButton::resizeEvent(QResizeEvent*)
{
    layoutElements();
}

std::vector<StoredProperty> TabButton::storedProperties()
{
    return { StoredProperty::member(QStringLiteral("Caption"), defaultCaption, m_caption) };
}

void TabButton::applyStoredProperties()
{
    m_face->caption()->setText(m_caption);
    layoutElements();
}
