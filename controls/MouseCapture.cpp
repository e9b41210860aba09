#include "controls/MouseCapture.h"

#include <QApplication>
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
    else
        release();
}

bool MouseCapture::eventFilter(QObject* watched, QEvent* event)
{
    // Movements reach the program's windows before any widget sees them.
    if (event->type() != QEvent::MouseMove || m_holder == nullptr || !watched->isWindowType())
        return false;
    const auto* move = static_cast<QMouseEvent*>(event);
    // An open popup (a combo box's list, a context menu) takes the pointer
    // for itself, as it does from any grab of the program's own.
    if (move->buttons() != Qt::NoButton || QApplication::activePopupWidget() != nullptr)
        return false;
    // A control whose window was hidden (a dialog closed from a Click
    // handler) cannot see the pointer leave; it must not keep the capture.
    if (!m_holder->isVisible()) {
        release();
        return false;
    }
    const QPointF global = move->globalPosition();
    QMouseEvent redirected(QEvent::MouseMove, m_holder->mapFromGlobal(global), global, Qt::NoButton,
        Qt::NoButton, move->modifiers(), move->pointingDevice());
    QCoreApplication::sendEvent(m_holder, &redirected);
    return true;
}
