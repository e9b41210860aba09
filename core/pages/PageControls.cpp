/*
 * Creates and places the page controls. Every position and size is given in twips and turned into
 * pixels by Twips::toPixels, so the layout numbers on each page stay in twips. Each maker gives
 * the new control to its parent and returns a raw pointer, which the page keeps in its fields.
 */
#include "core/pages/PageControls.h"

#include "controls/CommandButton.h"
#include "controls/Shape.h"
#include "controls/SkinComboBox.h"
#include "controls/SkinLook.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace PageControls {

void place(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(
        Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

QLabel* label(QWidget* parent, const QString& text, double left, double top)
{
    auto* l = new QLabel(text, parent);
    l->move(Twips::toPixels(left), Twips::toPixels(top));
    // Only the position is set, and adjustSize fits the label to its text. A later setText
    // therefore needs another adjustSize.
    l->adjustSize();
    return l;
}

QLabel* image(QWidget* parent, const QPixmap& picture, double left, double top, double width, double height)
{
    auto* l = new QLabel(parent);
    l->setPixmap(picture);
    // Top-left alignment keeps a picture smaller than its box in the box's corner instead of
    // centred vertically.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

namespace {

// A check box or option button with the page's colours at its place.
template <typename Mark>
Mark* markControl(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* mark = new Mark(text, parent);
    SkinLook::markColours(mark);
    place(mark, left, top, width, height);
    return mark;
}

} // namespace

QCheckBox* checkBox(
    QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    return markControl<QCheckBox>(parent, text, left, top, width, height);
}

QRadioButton* optionButton(
    QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    return markControl<QRadioButton>(parent, text, left, top, width, height);
}

TextBox* textBox(QWidget* parent, const QString& text, double left, double top, double width)
{
    auto* t = new TextBox(parent);
    t->setText(text);
    // The height is always TextBox::fixedHeight; callers choose only the width.
    t->Move(left, top, width, TextBox::fixedHeight);
    return t;
}

CommandButton* commandButton(
    QWidget* parent, const QString& caption, double left, double top, double width, double height)
{
    auto* b = new CommandButton(parent);
    b->setCaption(caption);
    b->Move(left, top, width, height);
    return b;
}

QComboBox* dropDownList(
    QWidget* parent, double left, double top, double width, double height, const QColor& back)
{
    auto* combo = new SkinComboBox(parent, back);
    place(combo, left, top, width, height);
    return combo;
}

void horizontalLine(QWidget* parent, double x1, double y, double x2)
{
    auto* line = new Shape(parent, Shape::Kind::HorizontalLine, lineGrey);
    // The line is one pixel high, since Twips::perPixel twips converts to one pixel. Its width is
    // x2 - x1, so x2 must not be less than x1.
    place(line, x1, y, x2 - x1, Twips::perPixel);
}

void secondTicker(QTimer& timer)
{
    // The timer is single-shot: it fires once, and the page restarts it with the time left until
    // the digits change, so the ticks stay on the second instead of drifting. The interval of 1000
    // ms applies only to a start without an argument.
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000);
}

} // namespace PageControls
