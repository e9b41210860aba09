/*
 * Serves test-set key words from a 256-entry table, recording each query and clearing bit 0 on
 * read so a press is reported as new only once.
 */
#include "platform/fake/ScriptedKeyStateSource.h"

namespace {

bool inRange(int virtualKey)
{
    // Only virtual keys 0 to 255 have a slot; others read as 0 and setState ignores them.
    return virtualKey >= 0 && virtualKey < 256;
}

} // namespace

std::int16_t ScriptedKeyStateSource::GetAsyncKeyState(int virtualKey)
{
    m_queries.push_back(virtualKey);
    if (!inRange(virtualKey))
        return 0;
    const std::uint16_t word = m_words[static_cast<std::size_t>(virtualKey)];
    // E.g. NewlyPressed (0x8001) reads once as such, then stays 0x8000, which is Held.
    m_words[static_cast<std::size_t>(virtualKey)] = static_cast<std::uint16_t>(word & ~1u);
    return static_cast<std::int16_t>(word);
}

void ScriptedKeyStateSource::setKeyEventListener(std::function<void()> listener)
{
    m_listener = std::move(listener);
}

void ScriptedKeyStateSource::setState(int virtualKey, std::int16_t word)
{
    if (inRange(virtualKey))
        m_words[static_cast<std::size_t>(virtualKey)] = static_cast<std::uint16_t>(word);
}

std::int16_t ScriptedKeyStateSource::peek(int virtualKey) const
{
    return inRange(virtualKey) ? static_cast<std::int16_t>(m_words[static_cast<std::size_t>(virtualKey)]) : 0;
}

void ScriptedKeyStateSource::reportKeyEvents()
{
    if (m_listener)
        m_listener();
}
