/*
 * Helpers that build the main window's controls at twip positions inside their parent. Each maker
 * creates the widget as a child of the parent, places it and returns it for the caller to keep or
 * leave. place converts every coordinate from twips to pixels, and every sized maker goes through
 * it.
 */
#include "core/PageControls.h"

#include "controls/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace PageControls {

void place(QWidget* widget, double left, double top, double width, double height)
{
    // Each of the four values is converted on its own, so the right and bottom edges are not
    // converted as sums.
    widget->setGeometry(
        Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

QLabel* label(QWidget* parent, const QString& text, double left, double top)
{
    auto* l = new QLabel(text, parent);
    // Only the position is in twips; adjustSize then sizes the label to its text and font.
    l->move(Twips::toPixels(left), Twips::toPixels(top));
    l->adjustSize();
    return l;
}

QLabel* image(QWidget* parent, const QPixmap& picture, double left, double top, double width, double height)
{
    auto* l = new QLabel(parent);
    l->setPixmap(picture);
    // The picture keeps its own size, anchored top left in the box, so a smaller picture is not
    // centred or stretched.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

QCheckBox* checkBox(
    QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* c = new QCheckBox(text, parent);
    place(c, left, top, width, height);
    return c;
}

QRadioButton* optionButton(
    QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* o = new QRadioButton(text, parent);
    place(o, left, top, width, height);
    return o;
}

QLineEdit* textBox(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* t = new QLineEdit(text, parent);
    place(t, left, top, width, height);
    return t;
}

QPushButton* commandButton(
    QWidget* parent, const QString& caption, double left, double top, double width, double height)
{
    auto* b = new QPushButton(caption, parent);
    place(b, left, top, width, height);
    return b;
}

} // namespace PageControls
