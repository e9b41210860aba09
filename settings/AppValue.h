#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Takes an App value apart: each comma stores the text since the previous
// comma into the next field. Text after the last comma is dropped, fields
// that no comma reaches keep what they held, and commas beyond the last
// field are ignored.
void SplitCommaList(std::string_view text, std::span<std::string> fields);

// An App value as its title, path and hotkey text. The value is the three
// joined by commas, each followed by one, and nothing quotes a comma inside a
// field. A value of three commas splits as SplitCommaList does. One with
// more is taken apart by what the program writes: the title is
// ListTitleFromPath of the path, and a hotkey text holds a comma only as
// its last character. An empty title, which earlier versions wrote for
// some names, is followed by the path up to the comma before the hotkey text.
// When no split fits those, SplitCommaList decides.
std::array<std::string, 3> SplitAppValue(std::string_view value);

// One application of the list as the App section stores it.
struct AppRow
{
    std::string title, path, key;

    bool operator==(const AppRow&) const = default;
};

// The row an App value loads as: SplitAppValue, and an empty title made
// from the path (ListTitleFromPath). nullopt for a value without a title and
// a path, which ends the list.
std::optional<AppRow> LoadedAppRow(std::string_view value);

// The App value a row is saved as: its fields joined as SplitAppValue
// describes, or, where commas in them would make that load as another row,
// without the title when the title is the path's ListTitleFromPath.
std::string SavedAppValue(std::string_view title, std::string_view path, std::string_view key);
