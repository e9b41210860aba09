#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The names of the temporary files that a replacement of a file writes
// beside it: "." name "." number ".tmp". A replacement killed before its end
// leaves one behind, which these names let the next start find.
std::string TemporaryName(const std::string& name, std::uint64_t number);
bool IsTemporaryName(std::string_view candidate, const std::string& name);
