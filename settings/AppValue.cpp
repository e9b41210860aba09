#include "settings/AppValue.h"

#include "apps/ProgramTitle.h"

#include <algorithm>

void SplitCommaList(std::string_view text, std::span<std::string> fields)
{
    std::string field;
    size_t commas = 0;
    for (char c : text) {
        if (c != ',') {
            field += c;
            continue;
        }
        if (commas < fields.size())
            fields[commas] = field;
        ++commas;
        field.clear();
    }
}

namespace {

// Where the title ends in a title and path still joined by their comma,
// for a title the program gives the path: ListTitleFromPath. Its candidates
// are found from the joined text: ProgramTitleFromPath depends only on the
// file name, and where that gives nothing the title is the file name or the
// whole path.
std::optional<size_t> ProgramTitleEnd(std::string_view joined)
{
    const std::string whole(joined);
    const size_t separator = joined.find_last_of("/\\");
    const std::string candidates[] = {
        ProgramTitleFromPath(whole),
        whole.substr(separator == std::string_view::npos ? 0 : separator + 1),
        whole.substr(0, joined.size() / 2),
    };
    for (const std::string& title : candidates) {
        if (title.empty() || title.size() >= joined.size() || !joined.starts_with(title)
            || joined[title.size()] != ',')
            continue;
        if (ListTitleFromPath(whole.substr(title.size() + 1)) == title)
            return title.size();
    }
    return std::nullopt;
}

} // namespace

std::array<std::string, 3> SplitAppValue(std::string_view value)
{
    std::array<std::string, 3> fields;
    if (std::count(value.begin(), value.end(), ',') > 3 && value.ends_with(',')) {
        const std::string_view joined = value.substr(0, value.size() - 1);
        // The comma before the hotkey text: the last one, or the one before
        // it when the hotkey's character is a comma.
        size_t keyComma = joined.size();
        for (int tries = 0; tries < 2; ++tries) {
            keyComma = joined.rfind(',', keyComma - 1);
            if (keyComma == std::string_view::npos || keyComma == 0)
                break;
            const std::string_view key = joined.substr(keyComma + 1);
            const std::string_view titleAndPath = joined.substr(0, keyComma);
            if (const std::optional<size_t> titleEnd = ProgramTitleEnd(titleAndPath))
                return { std::string(titleAndPath.substr(0, *titleEnd)),
                    std::string(titleAndPath.substr(*titleEnd + 1)), std::string(key) };
            // An empty title leaves nothing to check the path against; the
            // hotkey text is the last field that is not empty.
            if (joined.starts_with(',') && !key.empty())
                return { std::string(), std::string(joined.substr(1, keyComma - 1)), std::string(key) };
        }
    }
    SplitCommaList(value, fields);
    return fields;
}

std::optional<AppRow> LoadedAppRow(std::string_view value)
{
    std::array<std::string, 3> fields = SplitAppValue(value);
    if (fields[0].empty()) {
        // Earlier versions stored an empty title for some program names
        // ("gimp"); such an entry is kept under a title made from its
        // path. Without a path the value ends the list.
        if (fields[1].empty())
            return std::nullopt;
        fields[0] = ListTitleFromPath(fields[1]);
    }
    return AppRow { std::move(fields[0]), std::move(fields[1]), std::move(fields[2]) };
}

namespace {

std::string JoinedAppValue(std::string_view title, std::string_view path, std::string_view key)
{
    std::string value;
    value.reserve(title.size() + path.size() + key.size() + 3);
    value.append(title).append(1, ',').append(path).append(1, ',').append(key).append(1, ',');
    return value;
}

} // namespace

std::string SavedAppValue(std::string_view title, std::string_view path, std::string_view key)
{
    const AppRow row { std::string(title), std::string(path), std::string(key) };
    std::string value = JoinedAppValue(title, path, key);
    if (LoadedAppRow(value) == row)
        return value;
    // Commas in the fields can make the value split elsewhere; a title the
    // program made from the path can be left out, as earlier versions did,
    // and made again when the value is loaded.
    std::string untitled = JoinedAppValue({}, path, key);
    if (LoadedAppRow(untitled) == row)
        return untitled;
    return value;
}
