#include "platform/KeyInjector.h"

#include <windows.h>

namespace {

// Keys typed through SendInput, which the system delivers like the
// keyboard's own, low-level hooks included.
class SendInputKeyInjector final : public KeyInjector
{
public:
    bool isAvailable() const override { return true; }

    void sendKey(int virtualKey, bool down) override
    {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = WORD(virtualKey);
        input.ki.wScan = WORD(MapVirtualKeyW(UINT(virtualKey), MAPVK_VK_TO_VSC));
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        if (virtualKey == VK_RWIN || virtualKey == VK_LWIN)
            input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
        SendInput(1, &input, sizeof(input));
    }
};

} // namespace

std::unique_ptr<KeyInjector> createKeyInjector()
{
    return std::make_unique<SendInputKeyInjector>();
}
