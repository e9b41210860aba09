#pragma once

class QColor;
class QWidget;

// What the desktop is told about the program's own windows.
class WindowHints
{
public:
    virtual ~WindowHints() = default;
    // No taskbar button and no pager entry for the window. Called each time
    // the window is about to be shown, since the window manager forgets the
    // wish when the window is hidden.
    virtual void keepOffTaskbarAndPager(QWidget& window) = 0;
    // The colour the window system fills the window with where the program
    // has not painted yet (a fresh window, the new part of a growing one).
    virtual void fillUnpaintedWith(QWidget& window, const QColor& colour) = 0;
};
