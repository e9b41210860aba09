#include "controls/CaptionButton.h"

#include "controls/ButtonFace.h"
#include "controls/SkinAccessible.h"

#include <QLabel>

CaptionButton::CaptionButton(QWidget* parent, const QString& defaultCaption)
    : UserControl(parent)
    , m_face(new ButtonFace(this))
    , m_defaultCaption(defaultCaption)
    , m_caption(defaultCaption)
{
    // Both buttons can hold the focus, though neither handles the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

void CaptionButton::setCaption(const QString& caption)
{
    store(m_caption, caption, QStringLiteral("Caption"));
    m_face->caption()->setText(caption);
    layoutElements();
    SkinAccessible::announceName(this);
}

void CaptionButton::resizeEvent(QResizeEvent*)
{
    layoutElements();
}

std::vector<StoredProperty> CaptionButton::storedProperties()
{
    return { StoredProperty::member(QStringLiteral("Caption"), m_defaultCaption, m_caption) };
}

void CaptionButton::applyStoredProperties()
{
    m_face->caption()->setText(m_caption);
    layoutElements();
}
