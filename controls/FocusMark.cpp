#include "controls/FocusMark.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget& control)
    : QWidget(&control)
    , m_control(control)
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control.rect());
    hide();
    control.installEventFilter(this);
}

bool FocusMark::byKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void FocusMark::follow(const QFocusEvent& event)
{
    // A window losing or regaining the activation, or a popup of the
    // control's own, is no move of the focus.
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    showMark(event.gotFocus() && byKeyboard(reason));
}

void FocusMark::showMark(bool shown)
{
    setVisible(shown);
    if (shown)
        raise();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_control && event->type() == QEvent::Resize)
        setGeometry(m_control.rect());
    return false;
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour());
    // Two pixels wide, whatever the scale, as a pen would blur at fractions.
    painter.drawRect(QRect(inside.left(), inside.top(), inside.width(), 2));
    painter.drawRect(QRect(inside.left(), inside.bottom() - 1, inside.width(), 2));
    painter.drawRect(QRect(inside.left(), inside.top(), 2, inside.height()));
    painter.drawRect(QRect(inside.right() - 1, inside.top(), 2, inside.height()));
}
