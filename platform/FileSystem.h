#pragma once

#include <string>
#include <string_view>

// True when the path names an existing file (hidden and read-only files
// included); a directory of that name does not count.
bool FileExists(const std::string& path);

// True when the UTF-8 text holds a control character: below U+0020, DEL, or
// U+0080 to U+009F. A path with one cannot be kept in the settings file: a
// line break would end its line, the others garble what a user reads.
bool HoldsControlCharacter(std::string_view text);
