#pragma once

#include <string>
#include <string_view>

// Text between the program's UTF-8 and the UTF-16 of the Windows calls.
// Invalid input never throws: it is replaced as the system's converters do.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
// The bytes in the system's ANSI code page, as UTF-8.
std::string Utf8FromAnsi(std::string_view bytes);
