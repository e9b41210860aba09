#include "platform/linux/X11WindowHints.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

void X11WindowHints::keepOffTaskbarAndPager(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr)
        return;
    const Window id = Window(window.winId());
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    std::vector<Atom> atoms;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, id, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr) {
        if (type == XA_ATOM && format == 32) {
            const auto* present = reinterpret_cast<const Atom*>(data);
            atoms.assign(present, present + count);
        }
        XFree(data);
    }
    for (const char* name : { "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER" }) {
        const Atom wanted = XInternAtom(display, name, False);
        if (std::find(atoms.begin(), atoms.end(), wanted) == atoms.end())
            atoms.push_back(wanted);
    }
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
    XFlush(display);
}

void X11WindowHints::fillUnpaintedWith(QWidget& window, const QColor& colour)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr)
        return;
    // The toolkit creates its windows without a background, so the server
    // leaves whatever was on the screen (or white) until the first paint.
    XColor wanted {};
    wanted.red = std::uint16_t(colour.red() * 257);
    wanted.green = std::uint16_t(colour.green() * 257);
    wanted.blue = std::uint16_t(colour.blue() * 257);
    wanted.flags = DoRed | DoGreen | DoBlue;
    if (XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &wanted) == 0)
        return;
    XSetWindowBackground(display, Window(window.winId()), wanted.pixel);
    XFlush(display);
}
