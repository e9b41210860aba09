/*
 * Looks a title up in a fixed table of fourteen title and hotkey pairs by a linear scan, returning
 * the first exact match.
 */
#include "apps/KnownPrograms.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> KnownPrograms { {
    { "Notepad", "Ctrl + Alt + N" },
    { "Vb6", "Ctrl + Alt + B" },
    { "Winamp", "Ctrl + Alt + W" },
    { "Iexplore", "Ctrl + Alt + I" },
    { "Winword", "Ctrl + Alt + O" },
    { "Frontpg", "Ctrl + Alt + F" },
    { "Acdsee32", "Ctrl + Alt + A" },
    { "Corbelin", "Ctrl + Alt + D" },
    { "Pellory", "Ctrl + Alt + M" },
    { "Sndvol32", "Ctrl + Alt + V" },
    { "Quarnet", "Ctrl + Alt + P" },
    { "Psp", "Ctrl + Alt + G" },
    { "Sthvcd", "Ctrl + Alt + S" },
    { "Msdev", "Ctrl + Alt + L" },
} };

} // namespace

std::optional<std::string_view> KnownProgramHotkey(std::string_view title)
{
    // The comparison is case-sensitive, so a title must have the capitalisation
    // ProgramTitleFromPath gives, such as "Notepad", not "NOTEPAD".
    for (const auto& [known, hotkey] : KnownPrograms)
        if (known == title)
            return hotkey;
    return std::nullopt;
}
