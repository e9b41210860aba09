#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-16 bytes and the 8-bit text the INI engine works
// on. The 8-bit form is UTF-8, extended so that an unpaired surrogate keeps
// its own three-byte sequence: any even run of UTF-16 bytes converts there
// and back byte for byte.
namespace Utf16Text {

enum class ByteOrder { LittleEndian, BigEndian };

// The code units of bytes (an even count) as extended UTF-8.
std::string toUtf8(std::string_view bytes, ByteOrder order);

// The reverse of toUtf8. Bytes that form no sequence (which only text that
// is not extended UTF-8 holds) become U+FFFD.
std::string fromUtf8(std::string_view text, ByteOrder order);

// True when text is well-formed UTF-8: no surrogates, no overlong forms,
// nothing beyond U+10FFFF.
bool isUtf8(std::string_view text);

} // namespace Utf16Text
