#pragma once

#include <QRect>
#include <QWidget>

class WindowHints;

// The rules every skinned top-level window of the program follows: no
// frame of the window manager (the title bar control stands for it), no
// taskbar button and no pager entry, a size that only the program changes
// (the window manager offers no resizing), and, for windows that only show
// something, no focus. Each such window calls setUp once and changes its
// size only through resize and setGeometry. Where the windows open is the
// screen's area (ScreenSize::area).
namespace SkinnedWindow {

enum class Focus {
    Takes, // takes the focus when shown, like the settings and the dialog
    Never, // shows without taking the focus, like an on-screen display
};

Qt::WindowFlags flags(Focus focus);
void setUp(QWidget& window, Focus focus, WindowHints& hints);
void resize(QWidget& window, QSize size);
void setGeometry(QWidget& window, const QRect& geometry);

} // namespace SkinnedWindow
