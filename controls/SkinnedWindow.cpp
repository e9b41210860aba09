/*
 * Sets a widget up as a frameless tool window and keeps its size fixed. setUp applies the flags
 * and the focus attribute, fixes the current size, and attaches a HintsOnShow filter. On every
 * Show event of a top-level window, that filter asks WindowHints to keep the window off the
 * taskbar and pager and to fill unpainted areas with the palette's Window colour. Sizes always go
 * through setFixedSize.
 */
#include "controls/SkinnedWindow.h"

#include "platform/WindowHints.h"

#include <QEvent>

namespace {

// Renews the taskbar and pager wish each time the window is shown: the
// show event comes before the window is mapped.
class HintsOnShow final : public QObject
{
public:
    // Parented to the window, so the filter is deleted with it.
    HintsOnShow(QWidget& window, WindowHints& hints)
        : QObject(&window)
        , m_window(window)
        , m_hints(hints)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only top-level windows get hints; a widget shown inside another window does not.
        if (watched == &m_window && event->type() == QEvent::Show && m_window.isWindow()) {
            m_hints.keepOffTaskbarAndPager(m_window);
            m_hints.fillUnpaintedWith(m_window, m_window.palette().color(QPalette::Window));
        }
        // Returning false lets the Show event reach the window as usual.
        return false;
    }

private:
    QWidget& m_window;
    WindowHints& m_hints;
};

} // namespace

namespace SkinnedWindow {

Qt::WindowFlags flags(Focus focus)
{
    Qt::WindowFlags result = Qt::Tool | Qt::FramelessWindowHint;
    if (focus == Focus::Never)
        result |= Qt::WindowDoesNotAcceptFocus;
    return result;
}

void setUp(QWidget& window, Focus focus, WindowHints& hints)
{
    // Keeps a topmost state set before.
    window.setWindowFlags(flags(focus) | (window.windowFlags() & Qt::WindowStaysOnTopHint));
    // A Never window shows without being activated; a Takes window clears the attribute.
    window.setAttribute(Qt::WA_ShowWithoutActivating, focus == Focus::Never);
    // Passing the current size pins it as both minimum and maximum.
    resize(window, window.size());
    new HintsOnShow(window, hints);
}

void resize(QWidget& window, QSize size)
{
    window.setFixedSize(size);
}

void setGeometry(QWidget& window, const QRect& geometry)
{
    // The fixed size is set first because setGeometry clamps to the old minimum and maximum.
    window.setFixedSize(geometry.size());
    window.setGeometry(geometry);
}

} // namespace SkinnedWindow
