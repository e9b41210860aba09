#pragma once

#include "platform/linux/EvdevKeyDecoder.h"

#include <optional>
#include <string>

// Virtual keys of the X keycodes under an xkb layout, by the rules of
// virtualKeyOfKeysyms on the first layout's two lowest levels.
// The map of a layout named as in XKB's rules ("us", "de", "fr"); none when
// xkbcommon does not know it.
std::optional<EvdevKeyDecoder::KeyMap> keyMapForLayout(const std::string& layout);

// The map of the layout that the session's X server (XWayland in a Wayland
// session, which mirrors the compositor's) reports; the default layout of
// XKB's rules when that cannot be read.
EvdevKeyDecoder::KeyMap sessionKeyMap();
