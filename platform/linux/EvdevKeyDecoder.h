#pragma once

#include "platform/linux/KeyStateWords.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <vector>

// Turns the key events of the kernel's keyboards into key-state words, as
// if they were one keyboard: a key goes down with the first keyboard that
// presses it and up when the last one lets it go, and every press or
// auto-repeat on any of them sets the pressed-since bit again. Keys are
// named by evdev code; the words are kept per X keycode (code + 8), which
// the layout maps to virtual keys.
class EvdevKeyDecoder
{
public:
    // Per X keycode, the virtual key the layout gives it (0: none).
    using KeyMap = std::array<std::uint8_t, 256>;

    static constexpr int pressValue = 1;
    static constexpr int repeatValue = 2;
    static constexpr int releaseValue = 0;

    explicit EvdevKeyDecoder(KeyStateWords& words);

    void setKeyMap(const KeyMap& map) { m_map = map; }

    // A keyboard seen for the first time, with the keys it holds down then.
    void addDevice(int device, const std::vector<int>& codesDown);
    // One EV_KEY event: value 1 press, 2 auto-repeat, 0 release.
    void keyEvent(int device, int code, int value);
    // After SYN_DROPPED: the keys the device holds now. A key that went down
    // in the gap counts as pressed, one that went up as released.
    void resync(int device, const std::vector<int>& codesDown);
    // An unplugged keyboard lets go of every key it held.
    void removeDevice(int device);

private:
    using Keys = std::bitset<256>;
    static int keycodeOf(int code);
    void press(Keys& keys, int keycode);
    void release(Keys& keys, int keycode);

    KeyStateWords& m_words;
    KeyMap m_map {};
    std::map<int, Keys> m_devices;
    std::array<std::uint8_t, 256> m_holders {}; // per keycode: keyboards holding it
};
