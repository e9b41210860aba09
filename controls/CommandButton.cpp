#include "controls/CommandButton.h"

#include "controls/ButtonFace.h"
#include "controls/MouseCapture.h"
#include "controls/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double faceInset = 45;

} // namespace

CommandButton::CommandButton(QWidget* parent, Pacer* pacer)
    : UserControl(parent)
    , m_face(new ButtonFace(this))
    , m_logic(pacerOr(pacer),
          ButtonHooks {
              [this] { refresh(); },
              [this](bool captured) { MouseCapture::forApplication().setCaptured(m_face, captured); },
              [this] { emit Click(); },
          })
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_face->caption()->setText(QStringLiteral("Command Button"));
    m_face->setReports(ButtonFace::Reports {
        [this](double x, double y) { m_logic.mouseMove(x, y, Width(), Height()); },
        [this] { m_logic.press(); },
        [this] { m_logic.release(); },
    });
    resize(Twips::toPixels(2100), Twips::toPixels(765));
    refresh();
}

CommandButton::~CommandButton() = default;

void CommandButton::setCaption(const QString& caption)
{
    m_caption = caption;
    emit PropertyChanged(QStringLiteral("Caption"));
    m_face->caption()->setText(caption);
    layoutElements();
}

void CommandButton::layoutElements()
{
    m_logic.layout();
    refresh();
}

void CommandButton::refresh()
{
    const double width = Width();
    const double height = Height();
    m_face->setGeometry(Twips::toPixels(faceInset), Twips::toPixels(faceInset),
        Twips::toPixels(width - 2 * faceInset), Twips::toPixels(height - 2 * faceInset));
    // The caption is placed relative to the face but centred on the whole
    // control; a press shifts it from there until the next layout.
    const double shift = m_logic.captionShift();
    m_face->placeCaption((width - m_face->captionWidth()) / 2 - faceInset + shift,
        (height - m_face->captionHeight()) / 2 - faceInset + shift);
    m_face->setColour(m_logic.faceColour());
}

void CommandButton::resizeEvent(QResizeEvent*)
{
    layoutElements();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 255));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CommandButton::mouseMoveEvent(QMouseEvent* event)
{
    // The black rim between the outline and the face reports movements too.
    const QPointF pos = event->position();
    if (rect().contains(pos.toPoint()))
        m_logic.mouseMove(Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()), Width(), Height());
}

std::vector<StoredProperty> CommandButton::storedProperties()
{
    return { StoredProperty::member(QStringLiteral("Caption"), defaultCaption, m_caption) };
}

void CommandButton::applyStoredProperties()
{
    m_face->caption()->setText(m_caption);
    layoutElements();
}
