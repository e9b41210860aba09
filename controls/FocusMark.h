#pragma once

#include <QColor>
#include <QWidget>

class QFocusEvent;

// The visible focus of a skinned control: a two-pixel frame in the skin's
// light blue just inside the control's edge, drawn over its elements. It
// shows when the keyboard brought the focus (Tab, Shift+Tab, the arrows
// between tabs), not after a click, and it stays while the window is
// merely deactivated.
class FocusMark final : public QWidget
{
public:
    explicit FocusMark(QWidget& control);

    static QColor colour() { return QColor(128, 128, 255); }
    static bool byKeyboard(Qt::FocusReason reason);

    // Follows a focus event of the control (or of the element that holds
    // its focus).
    void follow(const QFocusEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showMark(bool shown);

    QWidget& m_control;
};
