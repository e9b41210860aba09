#include "platform/linux/EvdevKeyDecoder.h"

EvdevKeyDecoder::EvdevKeyDecoder(KeyStateWords& words)
    : m_words(words)
{
}

int EvdevKeyDecoder::keycodeOf(int code)
{
    const int keycode = code + 8;
    return code >= 0 && keycode < 256 ? keycode : -1;
}

void EvdevKeyDecoder::addDevice(int device, const std::vector<int>& codesDown)
{
    Keys& keys = m_devices[device];
    for (int code : codesDown) {
        const int keycode = keycodeOf(code);
        if (keycode < 0 || keys.test(size_t(keycode)))
            continue;
        keys.set(size_t(keycode));
        if (m_holders[size_t(keycode)]++ == 0)
            m_words.pushHeld(keycode, m_map[size_t(keycode)]);
    }
}

void EvdevKeyDecoder::keyEvent(int device, int code, int value)
{
    const int keycode = keycodeOf(code);
    if (keycode < 0)
        return;
    Keys& keys = m_devices[device];
    if (value == releaseValue)
        release(keys, keycode);
    else if (value == pressValue || value == repeatValue)
        press(keys, keycode);
}

void EvdevKeyDecoder::press(Keys& keys, int keycode)
{
    if (!keys.test(size_t(keycode))) {
        keys.set(size_t(keycode));
        ++m_holders[size_t(keycode)];
    }
    m_words.push(true, keycode, m_map[size_t(keycode)]);
}

void EvdevKeyDecoder::release(Keys& keys, int keycode)
{
    if (!keys.test(size_t(keycode)))
        return;
    keys.reset(size_t(keycode));
    if (--m_holders[size_t(keycode)] == 0)
        m_words.push(false, keycode, m_map[size_t(keycode)]);
}

void EvdevKeyDecoder::resync(int device, const std::vector<int>& codesDown)
{
    Keys now;
    for (int code : codesDown) {
        const int keycode = keycodeOf(code);
        if (keycode >= 0)
            now.set(size_t(keycode));
    }
    Keys& keys = m_devices[device];
    for (int keycode = 0; keycode < 256; ++keycode) {
        const bool was = keys.test(size_t(keycode));
        const bool is = now.test(size_t(keycode));
        if (was && !is)
            release(keys, keycode);
        else if (!was && is)
            press(keys, keycode);
    }
}

void EvdevKeyDecoder::removeDevice(int device)
{
    const auto found = m_devices.find(device);
    if (found == m_devices.end())
        return;
    for (int keycode = 0; keycode < 256; ++keycode)
        release(found->second, keycode);
    m_devices.erase(found);
}
