#pragma once

#include "settings/IniDocument.h"

#include <cstdint>
#include <string>
#include <vector>

class IniStore;

// One INI file, read and written by the rules of the Windows profile
// functions. Holds nothing but the path: every call reads or writes the file
// through the store, so values written elsewhere show at once.
class ClassIni
{
public:
    explicit ClassIni(IniStore& store)
        : m_store(store)
    {
    }

    void Create(const std::string& sFile);

    // The value, "" when missing or empty; at most 254 bytes.
    std::string Text(const std::string& section, const std::string& key) const;
    // Atomic; false when the file could not be written or the write would
    // not read back (see IniDocument::set). The file is then unchanged.
    bool SetText(const std::string& section, const std::string& key, const std::string& text);

    // The value's leading number (IniDocument::profileInt), -1 when missing
    // or empty; throws
    // std::overflow_error when it does not fit 16 bits.
    std::int16_t Data(const std::string& section, const std::string& key) const;
    bool SetData(const std::string& section, const std::string& key, std::int16_t value);

    // Several writes in order, one atomic replacement of the file; false,
    // with nothing written, when any of them cannot be made.
    bool SetTexts(const std::vector<IniWrite>& writes);

private:
    IniStore& m_store;
    std::string m_sFile;
};
