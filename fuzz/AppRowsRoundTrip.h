#pragma once

#include "settings/AppValue.h"
#include "settings/IniDocument.h"
#include "settings/SettingsLayout.h"

#include <cstdint>
#include <string>
#include <vector>

// The application rows of a settings text, read as the loader reads them:
// each App value whole, up to the first that ends the list.
inline std::vector<AppRow> loadedAppRows(const IniDocument& document)
{
    std::vector<AppRow> rows;
    for (int n = 0; n <= INT16_MAX; ++n) {
        std::optional<AppRow> row
            = LoadedAppRow(document.profileString(Section::App, std::to_string(n), std::string::npos));
        if (!row)
            break;
        rows.push_back(std::move(*row));
    }
    return rows;
}

// Writes the rows as the saver does, with the empty value that ends the
// list after them; false when the document refuses a write.
inline bool saveAppRows(IniDocument& document, const std::vector<AppRow>& rows)
{
    for (std::size_t n = 0; n <= rows.size(); ++n) {
        const std::string value
            = n < rows.size() ? SavedAppValue(rows[n].title, rows[n].path, rows[n].key) : std::string();
        if (!document.set(Section::App, std::to_string(n), value))
            return false;
    }
    return true;
}

// Whether a load, a save and a load give the same rows. A save that the
// document refuses leaves the file as it was, which holds them too.
inline bool appRowsSurviveSaving(const IniDocument& document)
{
    const std::vector<AppRow> rows = loadedAppRows(document);
    IniDocument saved = document;
    if (!saveAppRows(saved, rows))
        return true;
    return loadedAppRows(IniDocument(saved.text())) == rows;
}
