/*
 * Builds the push button around CommandButtonLogic. The face's reports and the control's own
 * movements feed the logic, and the logic calls back through hooks to refresh, take or release the
 * capture and raise Click. refresh redraws the face geometry, caption place and colour from the
 * logic's state. It tells accessibility tools when the pressed look starts or ends.
 */
#include "controls/CommandButton.h"

#include "controls/ButtonFace.h"
#include "controls/MouseCapture.h"
#include "controls/SkinAccessible.h"
#include "controls/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// The inset is in twips and applies on each side, so the face is 90 twips narrower and lower than
// the control.
constexpr double faceInset = 45;

} // namespace

CommandButton::CommandButton(QWidget* parent, Pacer* pacer)
    : CaptionButton(parent, defaultCaption)
    , m_logic(pacerOr(pacer),
          ButtonHooks {
              [this] { refresh(); },
              [this](bool captured) { MouseCapture::forApplication().setCaptured(face(), captured); },
              [this] { emit Click(); },
          })
{
    setBackground(Qt::black);
    setOutline(QColor(128, 128, 255));
    setMouseTracking(true);
    // This sets only the label, so m_caption stays defaultCaption until setCaption or the stored
    // properties replace it.
    face()->caption()->setText(QStringLiteral("Command Button"));
    face()->setReports(ButtonFace::Reports {
        [this](double x, double y) { m_logic.mouseMove(x, y, Width(), Height()); },
        [this] { m_logic.press(); },
        [this] { m_logic.release(); },
    });
    // The control is 2100 by 765 twips, which makes the face 2010 by 675.
    resize(Twips::toPixels(2100), Twips::toPixels(765));
    refresh();
}

void CommandButton::makeCancelButton()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context, Escape works anywhere in the button's window, not only when the button
    // has the focus.
    escape->setContext(Qt::WindowShortcut);
    // Escape takes the same path as Space and Enter.
    connect(escape, &QShortcut::activated, this, [this] { pressByKey(); });
}

void CommandButton::layoutElements()
{
    // The layout clears the press shift first, so the refresh puts the caption back at its centred
    // place.
    m_logic.layout();
    refresh();
}

void CommandButton::refresh()
{
    const double width = Width();
    const double height = Height();
    face()->setGeometry(Twips::toPixels(faceInset), Twips::toPixels(faceInset),
        Twips::toPixels(width - 2 * faceInset), Twips::toPixels(height - 2 * faceInset));
    // The caption is placed relative to the face but centred on the whole
    // control; a press shifts it from there until the next layout.
    const double shift = m_logic.captionShift();
    // Example: a width of 2100 and a caption width of 600 give (2100 - 600) / 2 - 45 = 705 twips
    // from the face's left edge. That is 750 from the control's edge, which centres the caption.
    // One press shift of 8 moves it to 713.
    face()->placeCaption((width - face()->captionWidth()) / 2 - faceInset + shift,
        (height - face()->captionHeight()) / 2 - faceInset + shift);
    face()->setColour(m_logic.faceColour());
    const bool pressed = m_logic.face() == CommandButtonFace::Pressed;
    // Accessibility tools hear only a change in either direction, not each refresh.
    if (pressed != m_shownPressed) {
        m_shownPressed = pressed;
        QAccessible::State changed;
        changed.pressed = true;
        SkinAccessible::announceState(this, changed);
    }
}

void CommandButton::mouseMoveEvent(QMouseEvent* event)
{
    // The black rim between the outline and the face reports movements too.
    const QPointF pos = event->position();
    // Movements are reported only inside the control's own rectangle. The face's area reports
    // through the face itself.
    if (rect().contains(pos.toPoint()))
        m_logic.mouseMove(Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()), Width(), Height());
}
