/*
 * A base widget for the skinned controls: it converts geometry between twips and pixels, lends a
 * pacer it creates on first need when none is given, fills a one-colour background and draws an
 * optional outline. Stored properties go through the subclass's list, with reading followed by
 * applying.
 */
#include "controls/UserControl.h"

#include "controls/SkinAccessible.h"
#include "controls/Twips.h"
#include "platform/QtPacer.h"

#include <QPainter>

UserControl::UserControl(QWidget* parent)
    : QWidget(parent)
{
    SkinAccessible::install();
}

UserControl::~UserControl() = default;

Pacer& UserControl::pacerOr(Pacer* given)
{
    // A pacer from the caller always wins; the owned one is made on the first call without one and
    // is then returned by every later such call.
    if (given != nullptr)
        return *given;
    if (m_ownPacer == nullptr)
        m_ownPacer = std::make_unique<QtPacer>();
    return *m_ownPacer;
}

void UserControl::setBackground(const QColor& colour)
{
    // Without auto-fill the palette's Window colour is set but never painted behind the control.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colour);
    setPalette(background);
}

void UserControl::paintEvent(QPaintEvent*)
{
    // A default QColor is invalid, so a control that never called setOutline draws nothing here.
    if (!m_outline.isValid())
        return;
    QPainter painter(this);
    painter.setPen(m_outline);
    // The one-pixel pen draws a rectangle one pixel wider and taller than given, so shrinking by
    // one keeps the edge inside: a 100×20 control gets a 99×19 rectangle covering pixels 0 to 99
    // and 0 to 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

double UserControl::Width() const
{
    return Twips::fromPixels(width());
}
double UserControl::Height() const
{
    return Twips::fromPixels(height());
}

void UserControl::setWidth(double twips)
{
    resize(Twips::toPixels(twips), height());
}

void UserControl::Move(double left, double top, double width, double height)
{
    setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

void UserControl::ReadProperties(const PropertyBag& bag)
{
    // Reading fills the members through the list's setters first, so applyStoredProperties sees
    // every value at once.
    StoredProperties::read(bag, storedProperties());
    applyStoredProperties();
}

void UserControl::WriteProperties(PropertyBag& bag) const
{
    // The list's setters need a mutable control; writing only calls getters.
    StoredProperties::write(bag, const_cast<UserControl*>(this)->storedProperties());
}
