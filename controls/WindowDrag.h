#pragma once

#include <QPoint>

#include <optional>

// Moving a window by its title bar. The drag lives from a press until the
// release of any button, and a movement that finds no button held (the
// release went elsewhere) ends it too, so the window never follows a
// pointer whose button is up. Positions are global pixels.
class WindowDrag
{
public:
    void press(QPoint pointer, QPoint windowTopLeft)
    {
        m_pressedAt = pointer;
        m_windowAtPress = windowTopLeft;
        m_active = true;
    }

    // The window's new top-left corner, or nothing when no drag runs.
    std::optional<QPoint> move(QPoint pointer, bool buttonHeld)
    {
        if (!buttonHeld)
            m_active = false;
        if (!m_active)
            return std::nullopt;
        return m_windowAtPress + (pointer - m_pressedAt);
    }

    void release() { m_active = false; }
    bool active() const { return m_active; }

private:
    QPoint m_pressedAt;
    QPoint m_windowAtPress;
    bool m_active = false;
};
