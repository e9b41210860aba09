#pragma once

#include <string>

// A program's display name: the file name without its last four characters
// (the extension and its dot), first character upper-cased, the rest
// lower-cased. Empty without a folder separator ("/" or "\"), for an empty
// name, or for a path shorter than five characters.
std::string ProgramTitleFromPath(const std::string& path);
