#pragma once

#include <string_view>

// A settings file from an older installation may be in the ANSI code page
// the profile functions used. Files with a byte order mark and files that
// are valid UTF-8 are kept as they are; anything else is read as ANSI.
bool NeedsAnsiDecoding(std::string_view bytes);
