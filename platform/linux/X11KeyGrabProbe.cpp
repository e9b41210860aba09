#include "platform/linux/X11KeyGrabProbe.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

KeySym keysymOf(char character)
{
    if (character >= 'A' && character <= 'Z')
        return XK_a + KeySym(character - 'A');
    if (character >= 'a' && character <= 'z')
        return XK_a + KeySym(character - 'a');
    if (character >= '0' && character <= '9')
        return XK_0 + KeySym(character - '0');
    if (character == ' ')
        return XK_space;
    return NoSymbol;
}

} // namespace

bool X11KeyGrabProbe::heldByAnotherProgram(bool ctrl, bool alt, bool shift, bool win, char character)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const KeySym keysym = keysymOf(character);
    if (display == nullptr || connection == nullptr || keysym == NoSymbol)
        return false;
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code == 0)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::uint16_t modifiers = 0;
    if (ctrl)
        modifiers |= XCB_MOD_MASK_CONTROL;
    if (alt)
        modifiers |= XCB_MOD_MASK_1;
    if (shift)
        modifiers |= XCB_MOD_MASK_SHIFT;
    if (win)
        modifiers |= XCB_MOD_MASK_4;
    const xcb_void_cookie_t grab = xcb_grab_key_checked(
        connection, 0, root, modifiers, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* error = xcb_request_check(connection, grab);
    if (error == nullptr) {
        // Ours now: given back at once, so nobody else is kept out.
        xcb_ungrab_key(connection, code, root, modifiers);
        xcb_flush(connection);
        return false;
    }
    const bool refused = error->error_code == XCB_ACCESS;
    std::free(error);
    return refused;
}
