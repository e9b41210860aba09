#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QPointingDevice;

class QWidget;

// The program's one mouse capture, kept on the application object as the
// system keeps one capture per user-interface thread. While a widget holds
// it, every pointer movement over the program's windows with no button held
// goes to that widget alone, as a move event relative to it, wherever the
// pointer is. Presses and releases still go to the widget under the pointer
// (and moves with a button held to the widget pressed), so a click on another
// control is never swallowed by a control that still holds the capture, and a
// hidden holder loses the capture at the next movement. When the pointer
// leaves one of the program's windows the holder gets a movement to where
// the pointer went, so it sees the pointer outside although no movement
// over a window reports it. An open popup gets its movements as usual.
class MouseCapture : public QObject
{
    Q_OBJECT

public:
    static MouseCapture& forApplication();

    void capture(QWidget* holder);
    void release();
    // Capture to the holder, or release the capture if the holder still
    // has it: a control giving back its capture never ends another's.
    void setCaptured(QWidget* holder, bool captured);
    bool holds(const QWidget* widget) const { return widget != nullptr && m_holder == widget; }
    QWidget* holder() const { return m_holder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MouseCapture(QObject* application);
    void redirect(QPointF global, Qt::KeyboardModifiers modifiers, const QPointingDevice* device);

    QPointer<QWidget> m_holder;
};
