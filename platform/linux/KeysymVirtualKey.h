#pragma once

#include <cstdint>

// The virtual-key code of a key from the keysyms of its first two levels,
// 0 for a key the watcher never asks for. The unshifted symbol names the
// key ("a" is the A key, "1" the 1 key); where the digits sit on the
// shifted level (French AZERTY), the shifted digit names it, so the digit
// row still gives 0 to 9.
int virtualKeyOfKeysyms(std::uint32_t unshifted, std::uint32_t shifted);
