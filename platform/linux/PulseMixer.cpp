/*
 * Each call takes the connection's lock, reads the default sink state or queues a write to it, and
 * unlocks before returning. When the lock cannot be taken, reads give nothing or 0 and writes are
 * dropped.
 */
#include "platform/linux/PulseMixer.h"

#include "platform/linux/PulseConnection.h"

PulseMixer::PulseMixer(std::chrono::milliseconds settleWait)
    : m_connection(std::make_unique<PulseConnection>(settleWait))
{
}

// Defaulted here, where PulseConnection is complete, so the unique_ptr can delete it.
PulseMixer::~PulseMixer() = default;

std::optional<std::uint32_t> PulseMixer::volumeWord()
{
    if (!m_connection->lock())
        return std::nullopt;
    const DefaultSinkState* sink = m_connection->sink();
    const std::optional<std::uint32_t> word = sink ? sink->word() : std::nullopt;
    m_connection->unlock();
    return word;
}

void PulseMixer::setVolumeWord(std::uint32_t word)
{
    if (!m_connection->lock())
        return;
    if (DefaultSinkState* sink = m_connection->sink())
        sink->write(word);
    m_connection->unlock();
}

int PulseMixer::count() const
{
    if (!m_connection->lock())
        return 0;
    const DefaultSinkState* sink = m_connection->sink();
    const int sinks = sink ? sink->sinkCount() : 0;
    m_connection->unlock();
    return sinks;
}
