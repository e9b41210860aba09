/*
 * Base of the two skinned buttons. It keeps Caption as a stored property, shows it on the face's
 * label and leaves placement to the subclass's layoutElements. Keys go through the virtual
 * pressByKey, so a subclass can change what a key press does. Focus events update the focus mark
 * before the base class sees them.
 */
#include "controls/CaptionButton.h"

#include "controls/ButtonFace.h"
#include "controls/FocusMark.h"
#include "controls/SkinAccessible.h"

#include <QKeyEvent>
#include <QLabel>

CaptionButton::CaptionButton(QWidget* parent, const QString& defaultCaption)
    : UserControl(parent)
    , m_face(new ButtonFace(this))
    , m_focusMark(new FocusMark(*this))
    , m_defaultCaption(defaultCaption)
    , m_caption(defaultCaption)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CaptionButton::pressByKey()
{
    emit Click();
}

void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // The keypad's Enter counts as Enter; with any other modifier the key
    // is not the button's.
    if (!pressKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        UserControl::keyPressEvent(event);
        return;
    }
    // A held key presses once.
    if (!event->isAutoRepeat())
        pressByKey();
}

void CaptionButton::focusInEvent(QFocusEvent* event)
{
    m_focusMark->follow(*event);
    UserControl::focusInEvent(event);
}

void CaptionButton::focusOutEvent(QFocusEvent* event)
{
    m_focusMark->follow(*event);
    UserControl::focusOutEvent(event);
}

void CaptionButton::setCaption(const QString& caption)
{
    // The name given here matches the stored property's name below.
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
    // The default is the caption passed at construction.
    return { StoredProperty::member(QStringLiteral("Caption"), m_defaultCaption, m_caption) };
}

void CaptionButton::applyStoredProperties()
{
    // m_caption already holds the loaded value, so this only shows it and lays out again, without
    // going through store or announcing the name.
    m_face->caption()->setText(m_caption);
    layoutElements();
}
