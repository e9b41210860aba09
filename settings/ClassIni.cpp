#include "settings/ClassIni.h"

#include "settings/IniStore.h"

#include <limits>
#include <stdexcept>

void ClassIni::Create(const std::string& sFile)
{
    m_sFile = sFile;
}

std::string ClassIni::Text(const std::string& section, const std::string& key) const
{
    return m_store.document(m_sFile)->profileString(section, key);
}

bool ClassIni::SetText(const std::string& section, const std::string& key, const std::string& text)
{
    return SetTexts({ IniWrite { section, key, text } });
}

std::int16_t ClassIni::Data(const std::string& section, const std::string& key) const
{
    const std::int32_t value = m_store.document(m_sFile)->profileInt(section, key, -1);
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("INI value " + section + "/" + key + " does not fit 16 bits");
    return static_cast<std::int16_t>(value);
}

bool ClassIni::SetData(const std::string& section, const std::string& key, std::int16_t value)
{
    return SetText(section, key, std::to_string(value));
}

bool ClassIni::SetTexts(const std::vector<IniWrite>& writes)
{
    return m_store.write(m_sFile, writes);
}
