#pragma once

#include <string>

// True when the path names an existing file (hidden and read-only files
// included); a directory of that name does not count.
bool FileExists(const std::string& path);
