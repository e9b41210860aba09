#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fourteen programs the program search looks for, by title (as
// ProgramTitleFromPath gives it), with the hotkey text each one receives.
// Titles compare exactly; the rows are tried in their order.
std::optional<std::string_view> KnownProgramHotkey(std::string_view title);
