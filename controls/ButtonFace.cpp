#include "controls/ButtonFace.h"

#include "controls/MouseCapture.h"
#include "controls/Twips.h"

#include <QLabel>
#include <QMouseEvent>

ButtonFace::ButtonFace(QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    setMouseTracking(true);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    // The label's pointer events reach the face, so one element reports them.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette text = m_caption->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(text);
}

void ButtonFace::setColour(const QColor& colour)
{
    QPalette face = palette();
    face.setColor(QPalette::Window, colour);
    setPalette(face);
}

QColor ButtonFace::colour() const
{
    return palette().color(QPalette::Window);
}

double ButtonFace::captionWidth() const
{
    return Twips::fromPixels(m_caption->fontMetrics().horizontalAdvance(m_caption->text()));
}

double ButtonFace::captionHeight() const
{
    return Twips::fromPixels(m_caption->fontMetrics().height());
}

void ButtonFace::placeCaption(double left, double top)
{
    m_caption->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(captionWidth()),
        Twips::toPixels(captionHeight()));
}

void ButtonFace::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (MouseCapture::forApplication().holds(this) || rect().contains(pos.toPoint()))
        m_reports.move(Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()));
}

void ButtonFace::mousePressEvent(QMouseEvent* event)
{
    // A face that has not seen the pointer arrive (its movements went to
    // the control that held the capture) is told first, so the press acts.
    MouseCapture& capture = MouseCapture::forApplication();
    if (!capture.holds(this)) {
        const QPointF pos = event->position();
        m_reports.move(Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()));
    }
    capture.capture(this);
    m_reports.press();
}

void ButtonFace::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void ButtonFace::mouseReleaseEvent(QMouseEvent* event)
{
    // The capture a press took ends with the release, before the button's
    // own release handling runs.
    MouseCapture& capture = MouseCapture::forApplication();
    const bool held = capture.holds(this);
    if (held)
        capture.release();
    if (held || rect().contains(event->position().toPoint()))
        m_reports.release();
}
