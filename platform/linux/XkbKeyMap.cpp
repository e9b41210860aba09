#include "platform/linux/XkbKeyMap.h"

#include "platform/linux/KeysymVirtualKey.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

struct ContextDeleter
{
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapDeleter
{
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct ConnectionDeleter
{
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Context = std::unique_ptr<xkb_context, ContextDeleter>;
using Keymap = std::unique_ptr<xkb_keymap, KeymapDeleter>;
using Connection = std::unique_ptr<xcb_connection_t, ConnectionDeleter>;

std::uint32_t symbolAt(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_level_index_t level)
{
    const xkb_keysym_t* syms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, level, &syms);
    return count > 0 ? syms[0] : XKB_KEY_NoSymbol;
}

EvdevKeyDecoder::KeyMap keyMapOf(xkb_keymap* keymap)
{
    EvdevKeyDecoder::KeyMap map {};
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap); keycode <= last; ++keycode)
        map[keycode] = static_cast<std::uint8_t>(
            virtualKeyOfKeysyms(symbolAt(keymap, keycode, 0), symbolAt(keymap, keycode, 1)));
    return map;
}

Context newContext()
{
    return Context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
}

Keymap keymapOfNames(xkb_context* context, const char* layout)
{
    const xkb_rule_names names { "evdev", "pc105", layout, "", "" };
    return Keymap(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

Keymap keymapOfXServer(xkb_context* context)
{
    const Connection connection(xcb_connect(nullptr, nullptr));
    if (!connection || xcb_connection_has_error(connection.get()))
        return nullptr;
    if (!xkb_x11_setup_xkb_extension(connection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
            nullptr))
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection.get());
    if (device < 0)
        return nullptr;
    return Keymap(xkb_x11_keymap_new_from_device(context, connection.get(), device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

} // namespace

std::optional<EvdevKeyDecoder::KeyMap> keyMapForLayout(const std::string& layout)
{
    const Context context = newContext();
    if (!context)
        return std::nullopt;
    const Keymap keymap = keymapOfNames(context.get(), layout.c_str());
    if (!keymap)
        return std::nullopt;
    return keyMapOf(keymap.get());
}

EvdevKeyDecoder::KeyMap sessionKeyMap()
{
    const Context context = newContext();
    if (!context)
        return {};
    Keymap keymap = keymapOfXServer(context.get());
    if (!keymap)
        keymap = keymapOfNames(context.get(), "us");
    return keymap ? keyMapOf(keymap.get()) : EvdevKeyDecoder::KeyMap {};
}
