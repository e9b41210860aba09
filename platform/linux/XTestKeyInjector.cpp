#include "platform/KeyInjector.h"
#include "platform/KeyStateSource.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

KeySym keysymOf(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + static_cast<KeySym>(virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + static_cast<KeySym>(virtualKey - '0');
    switch (virtualKey) {
    case 0x20:
        return XK_space;
    case VirtualKey::Shift:
        return XK_Shift_L;
    case VirtualKey::Control:
        return XK_Control_L;
    case VirtualKey::Menu:
        return XK_Alt_L;
    case VirtualKey::LeftWin:
        return XK_Super_L;
    case VirtualKey::RightWin:
        return XK_Super_R;
    default:
        return NoSymbol;
    }
}

// XTest on a connection of its own.
class XTestKeyInjector final : public KeyInjector
{
public:
    XTestKeyInjector()
        : m_display(XOpenDisplay(nullptr))
    {
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
            XCloseDisplay(m_display);
            m_display = nullptr;
        }
    }
    ~XTestKeyInjector() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XTestKeyInjector(const XTestKeyInjector&) = delete;
    XTestKeyInjector& operator=(const XTestKeyInjector&) = delete;

    bool isAvailable() const override { return m_display != nullptr; }

    void sendKey(int virtualKey, bool down) override
    {
        const KeySym keysym = keysymOf(virtualKey);
        if (!m_display || keysym == NoSymbol)
            return;
        const KeyCode keycode = XKeysymToKeycode(m_display, keysym);
        if (keycode == 0)
            return;
        XTestFakeKeyEvent(m_display, keycode, down ? True : False, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display* m_display;
};

} // namespace

std::unique_ptr<KeyInjector> createKeyInjector()
{
    return std::make_unique<XTestKeyInjector>();
}
