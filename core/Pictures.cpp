#include "core/Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

const QColor accent(128, 128, 255);
const QColor darkBlue(0, 0, 128);
const QColor grey(128, 128, 128);
const QColor dotGrey(100, 100, 100);

// A picture of the given size in device-independent pixels, drawn at the
// screen's pixel ratio so that it stays sharp on a scaled screen. The
// painter is scaled by hand: a painter on a pixmap whose ratio is below 1
// draws unscaled and would show only the picture's top-left part.
class Canvas
{
public:
    Canvas(int width, int height, qreal ratio, QColor fill = Qt::transparent)
        : m_pixmap(qRound(width * ratio), qRound(height * ratio))
        , m_ratio(ratio)
    {
        m_pixmap.fill(fill);
        m_painter.begin(&m_pixmap);
        m_painter.scale(ratio, ratio);
    }

    QPainter& painter() { return m_painter; }

    QPixmap take()
    {
        m_painter.end();
        m_pixmap.setDevicePixelRatio(m_ratio);
        return m_pixmap;
    }

private:
    QPixmap m_pixmap;
    qreal m_ratio;
    QPainter m_painter;
};

void antialiased(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
}

// A key cap with a T on it, the program's emblem; the same drawing as the
// installed icon (resources/icons/tallowick.svg), in units of its 28-unit cap.
void drawKeyCap(QPainter& p, const QRectF& r)
{
    antialiased(p);
    p.setPen(QPen(accent, 2));
    p.setBrush(darkBlue);
    const QRectF cap = r.adjusted(1, 1, -1, -1);
    p.drawRoundedRect(cap, 5, 5);
    QPainterPath letter;
    letter.moveTo(7, 7.5);
    letter.lineTo(21, 7.5);
    letter.lineTo(21, 10.5);
    letter.lineTo(15.5, 10.5);
    letter.lineTo(15.5, 22.5);
    letter.lineTo(12.5, 22.5);
    letter.lineTo(12.5, 10.5);
    letter.lineTo(7, 10.5);
    letter.closeSubpath();
    const qreal scale = cap.width() / 28;
    QTransform place;
    place.translate(cap.x(), cap.y());
    place.scale(scale, scale);
    p.fillPath(place.map(letter), Qt::white);
}

// Seven segments on a 13 x 17 cell: top, upper left, upper right, middle,
// lower left, lower right, bottom.
constexpr std::array<unsigned, 10> segmentsOf {
    0b1110111,
    0b0100100,
    0b1011101,
    0b1101101,
    0b0101110,
    0b1101011,
    0b1111011,
    0b0100101,
    0b1111111,
    0b1101111,
};

} // namespace

namespace Pictures {

QPixmap windowIcon(qreal ratio)
{
    // Light outline, dark face: it reads on light and dark panels alike.
    Canvas canvas(32, 32, ratio);
    QPainter& p = canvas.painter();
    drawKeyCap(p, QRectF(1, 1, 30, 30));
    return canvas.take();
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : { 16, 22, 24, 32, 48, 64 })
        icon.addPixmap(iconOfSize(size));
    return icon;
}

QPixmap iconOfSize(int pixels)
{
    QPixmap pixmap = windowIcon(pixels / 32.0);
    pixmap.setDevicePixelRatio(1);
    return pixmap;
}

namespace {

// The key cap with the program's name beside it and a smaller line under the name.
QPixmap logo(QSize size, qreal ratio, const QRectF& cap, const QRectF& title, int titlePixels,
    const QRectF& line, int linePixels, const QString& lineText)
{
    Canvas canvas(size.width(), size.height(), ratio, Qt::black);
    QPainter& p = canvas.painter();
    drawKeyCap(p, cap);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(titlePixels);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tallowick"));
    font.setPixelSize(linePixels);
    p.setFont(font);
    p.setPen(accent);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lineText);
    return canvas.take();
}

} // namespace

QPixmap welcome(qreal ratio)
{
    return logo(QSize(131, 57), ratio, QRectF(2, 8, 40, 40), QRectF(46, 8, 85, 22), 17, QRectF(46, 30, 85, 18), 11,
        QStringLiteral("hotkey utility"));
}

QPixmap welcomeBanner(qreal ratio)
{
    Canvas canvas(224, 23, ratio, Qt::black);
    QPainter& p = canvas.painter();
    p.setPen(grey);
    p.drawLine(0, 22, 223, 22);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 224, 21), Qt::AlignCenter, QStringLiteral("System actions on global hotkeys"));
    return canvas.take();
}

QPixmap aboutPicture(qreal ratio)
{
    return logo(QSize(192, 51), ratio, QRectF(0, 4, 43, 43), QRectF(52, 2, 140, 28), 20, QRectF(52, 28, 140, 20), 12,
        QStringLiteral("version 1.0"));
}

QPixmap powerAction(int index, qreal ratio)
{
    Canvas canvas(32, 32, ratio);
    QPainter& p = canvas.painter();
    antialiased(p);
    p.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring(5, 5, 22, 22);
    switch (index) {
    case 0: // shut down: the power sign
        p.drawArc(ring, 120 * 16, 300 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
        break;
    case 1: { // reboot: a circling arrow
        p.drawArc(ring, 90 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(16, 1);
        head.lineTo(22, 5);
        head.lineTo(16, 10);
        head.closeSubpath();
        p.setBrush(accent);
        p.drawPath(head);
        break;
    }
    case 2: // log off: a door and an arrow leaving it
        p.drawRect(QRectF(4, 4, 13, 24));
        p.drawLine(QPointF(12, 16), QPointF(29, 16));
        p.drawLine(QPointF(24, 11), QPointF(29, 16));
        p.drawLine(QPointF(24, 21), QPointF(29, 16));
        break;
    default: { // stand by: a crescent moon
        QPainterPath moon;
        moon.addEllipse(QRectF(4, 4, 24, 24));
        QPainterPath bite;
        bite.addEllipse(QRectF(11, 0, 22, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPath(moon.subtracted(bite));
        break;
    }
    }
    return canvas.take();
}

QPixmap cdDrive(qreal ratio)
{
    Canvas canvas(32, 32, ratio);
    QPainter& p = canvas.painter();
    antialiased(p);
    p.setPen(QPen(grey, 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(accent);
    p.drawEllipse(QRectF(8, 8, 16, 16));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(13, 13, 6, 6));
    return canvas.take();
}

QPixmap redCross(qreal ratio)
{
    Canvas canvas(32, 32, ratio);
    QPainter& p = canvas.painter();
    antialiased(p);
    p.setPen(QPen(QColor(255, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(26, 26));
    p.drawLine(QPointF(26, 6), QPointF(6, 26));
    return canvas.take();
}

QPixmap application(qreal ratio)
{
    Canvas canvas(32, 32, ratio);
    QPainter& p = canvas.painter();
    p.setPen(QPen(grey, 1));
    p.setBrush(Qt::white);
    p.drawRect(3, 5, 26, 22);
    p.setBrush(accent);
    p.drawRect(3, 5, 26, 5);
    p.setPen(darkBlue);
    for (int y = 14; y <= 23; y += 3)
        p.drawLine(7, y, 24, y);
    return canvas.take();
}

QPixmap digit(int d, qreal ratio)
{
    Canvas canvas(digitWidth, digitHeight, ratio, Qt::black);
    QPainter& p = canvas.painter();
    const unsigned segments = segmentsOf.at(static_cast<size_t>(d));
    // Each segment is a two-pixel stroke; its pixels alternate white and
    // grey in a checker pattern, which gives the dotted look. A pixel is a
    // square of the screen's pixels on a scaled screen.
    auto stroke = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                p.fillRect(QRectF(x, y, 1, 1), (x + y) % 2 == 0 ? QColor(Qt::white) : dotGrey);
    };
    const int l = 1, r = 10, top = 1, mid = 7, bottom = 14;
    if (segments & 0b0000001)
        stroke(l + 2, top, r - 1, top + 1);
    if (segments & 0b0000010)
        stroke(l, top + 2, l + 1, mid - 1);
    if (segments & 0b0000100)
        stroke(r, top + 2, r + 1, mid - 1);
    if (segments & 0b0001000)
        stroke(l + 2, mid, r - 1, mid + 1);
    if (segments & 0b0010000)
        stroke(l, mid + 2, l + 1, bottom - 1);
    if (segments & 0b0100000)
        stroke(r, mid + 2, r + 1, bottom - 1);
    if (segments & 0b1000000)
        stroke(l + 2, bottom, r - 1, bottom + 1);
    return canvas.take();
}

QPixmap colon(qreal ratio)
{
    Canvas canvas(colonWidth, digitHeight, ratio, Qt::black);
    QPainter& p = canvas.painter();
    p.fillRect(QRectF(3, 4, 2, 2), Qt::white);
    p.fillRect(QRectF(3, 11, 2, 2), Qt::white);
    p.fillRect(QRectF(4, 5, 1, 1), dotGrey);
    p.fillRect(QRectF(4, 12, 1, 1), dotGrey);
    return canvas.take();
}

} // namespace Pictures
