#include "controls/MouseCapture.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

MouseCapture& MouseCapture::forApplication()
{
    QCoreApplication* application = QCoreApplication::instance();
    auto* capture = application->findChild<MouseCapture*>(QString(), Qt::FindDirectChildrenOnly);
    if (capture == nullptr)
        capture = new MouseCapture(application);
    return *capture;
}

MouseCapture::MouseCapture(QObject* application)
    : QObject(application)
{
    application->installEventFilter(this);
}

void MouseCapture::capture(QWidget* holder)
{
    m_holder = holder;
}

void MouseCapture::release()
{
    m_holder = nullptr;
}

void MouseCapture::setCaptured(QWidget* holder, bool captured)
{
    if (captured)
        capture(holder);
    else if (holds(holder))
        release();
}

bool MouseCapture::eventFilter(QObject* watched, QEvent* event)
{
    // Movements reach the program's windows before any widget sees them.
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseMove && type != QEvent::Leave) || m_holder == nullptr || !watched->isWindowType())
        return false;
    // An open popup (a combo box's list, a context menu) takes the pointer
    // for itself, as it does from any grab of the program's own.
    if (QApplication::activePopupWidget() != nullptr)
        return false;
    if (type == QEvent::Leave) {
        // The pointer left a window, maybe faster than any movement could
        // be reported: the holder sees where it went.
        if (m_holder->isVisible())
            redirect(QCursor::pos(), Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        return false;
    }
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() != Qt::NoButton)
        return false;
    // A control whose window was hidden (a dialog closed from a Click
    // handler) cannot see the pointer leave; it must not keep the capture.
    if (!m_holder->isVisible()) {
        release();
        return false;
    }
    redirect(move->globalPosition(), move->modifiers(), move->pointingDevice());
    return true;
}

void MouseCapture::redirect(QPointF global, Qt::KeyboardModifiers modifiers, const QPointingDevice* device)
{
    QMouseEvent redirected(QEvent::MouseMove, m_holder->mapFromGlobal(global), global, Qt::NoButton,
        Qt::NoButton, modifiers, device);
    QCoreApplication::sendEvent(m_holder, &redirected);
}
