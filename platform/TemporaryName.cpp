/*
 * Builds temporary names from a name and a number, and recognises them by exact prefix, exact
 * suffix and an all-digit middle.
 */
#include "platform/TemporaryName.h"

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

} // namespace

std::string TemporaryName(const std::string& name, std::uint64_t number)
{
    return "." + name + "." + std::to_string(number) + std::string(TemporarySuffix);
}

bool IsTemporaryName(std::string_view candidate, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    if (!candidate.starts_with(prefix) || !candidate.ends_with(TemporarySuffix))
        return false;
    const std::string_view number
        = candidate.substr(prefix.size(), candidate.size() - prefix.size() - TemporarySuffix.size());
    // At most 20 digits, the most a uint64 prints; an empty middle, as in ".settings..tmp", is
    // rejected.
    return !number.empty() && number.size() <= 20
        && number.find_first_not_of("0123456789") == std::string_view::npos;
}
