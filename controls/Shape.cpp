/*
 * Paints either a horizontal line, as a band of the border width across the top of the widget, or
 * an optional fill with an outline of four bands laid inside the widget's edges, so a wider border
 * never grows the shape.
 */
#include "controls/Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent, Kind kind, QColor border, int borderWidth, QColor fill)
    : QWidget(parent)
    , m_kind(kind)
    , m_border(border)
    , m_borderWidth(borderWidth)
    , m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_kind == Kind::HorizontalLine) {
        p.fillRect(0, 0, width(), m_borderWidth, m_border);
        return;
    }
    if (m_fill.alpha() > 0)
        p.fillRect(rect(), m_fill);
    // The outline lies inside the rectangle, as wide as asked.
    const int w = m_borderWidth;
    p.fillRect(0, 0, width(), w, m_border);
    p.fillRect(0, height() - w, width(), w, m_border);
    p.fillRect(0, 0, w, height(), m_border);
    p.fillRect(width() - w, 0, w, height(), m_border);
}
