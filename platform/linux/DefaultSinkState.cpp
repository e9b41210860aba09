/*
 * Keeps the default sink's index and volume and the sink count up to date from server events and
 * answers, asking further questions through SinkQuestions. m_sinkAnswers queues, for each
 * outstanding sink question, the write count at the time of asking, so sinkReported can tell an
 * out-of-date report from a current one and sinkAnswerEnded can pop it. settled() is signalled
 * after each sink answer ends and when the server has no default sink.
 */
#include "platform/linux/DefaultSinkState.h"

#include "platform/linux/PulseVolumeScale.h"

Q_LOGGING_CATEGORY(lcSound, "tallowick.sound", QtWarningMsg)

void DefaultSinkState::connected()
{
    m_questions.askSinkList();
    m_questions.askServerInfo();
}

void DefaultSinkState::clear()
{
    m_haveSink = false;
    m_volume.clear();
    m_sinkCount = 0;
    m_listed = 0;
    m_sinkAnswers.clear();
}

void DefaultSinkState::serverChanged()
{
    // The default sink may have moved, to headphones for example.
    m_questions.askServerInfo();
}

void DefaultSinkState::sinkChanged(std::uint32_t index)
{
    // Events about other sinks are ignored; a change to the default sink is asked about again by
    // its index.
    if (m_haveSink && index == m_sinkIndex)
        askSink(std::nullopt);
}

void DefaultSinkState::sinkAddedOrRemoved()
{
    m_questions.askSinkList();
    m_questions.askServerInfo();
}

void DefaultSinkState::serverInfo(std::string_view defaultSinkName)
{
    if (!defaultSinkName.empty()) {
        askSink(std::string(defaultSinkName));
        return;
    }
    qCDebug(lcSound) << "the sound server has no default sink";
    m_haveSink = false;
    m_questions.settled();
}

void DefaultSinkState::askSink(std::optional<std::string> name)
{
    const bool asked = name ? m_questions.askSinkNamed(*name) : m_questions.askSinkNumbered(m_sinkIndex);
    // Only a sent question gets an entry, since an unsent one never answers and would leave the
    // queue out of step.
    if (asked)
        m_sinkAnswers.push_back(m_writes);
}

void DefaultSinkState::sinkReported(const SinkReport& sink)
{
    if (m_sinkAnswers.empty())
        return;
    const bool sameSink = m_haveSink && sink.index == m_sinkIndex;
    if (!sameSink)
        qCDebug(lcSound) << "default sink" << sink.name.c_str() << "with" << sink.volume.size() << "channels";
    // A report asked for before a later write of ours is out of date for
    // the volume; a newer report follows that write.
    if (!sameSink || m_sinkAnswers.front() == m_writes) {
        m_sinkIndex = sink.index;
        m_volume = sink.volume;
        m_haveSink = true;
    }
}

void DefaultSinkState::sinkAnswerEnded(bool failed)
{
    if (m_sinkAnswers.empty())
        return;
    m_sinkAnswers.pop_front();
    // The sink went away between the event and the question; the server's
    // own report of the new default follows.
    if (failed)
        m_haveSink = false;
    m_questions.settled();
}

void DefaultSinkState::sinkListed()
{
    ++m_listed;
}

void DefaultSinkState::sinkListEnded(bool complete)
{
    // An incomplete list keeps the old count; the tally restarts either way.
    if (complete)
        m_sinkCount = m_listed;
    m_listed = 0;
}

std::optional<std::uint32_t> DefaultSinkState::word() const
{
    if (!m_haveSink || m_volume.empty())
        return std::nullopt;
    const std::uint32_t left = PulseVolumeScale::toChannel(m_volume[0]);
    // A one-channel sink gives the same value to both halves; e.g. channel values 0x4000 left and
    // 0x8000 right give the word 0x80004000.
    const std::uint32_t right = PulseVolumeScale::toChannel(m_volume[m_volume.size() > 1 ? 1 : 0]);
    return left | (right << 16);
}

void DefaultSinkState::write(std::uint32_t word)
{
    if (!m_haveSink || m_volume.empty())
        return;
    const std::uint32_t left = PulseVolumeScale::fromChannel(std::uint16_t(word & 0xFFFF));
    const std::uint32_t right = PulseVolumeScale::fromChannel(std::uint16_t(word >> 16));
    for (std::size_t channel = 0; channel < m_volume.size(); ++channel)
        m_volume[channel] = channel == 0 ? left : right;
    // Bumping the count marks every report asked for earlier as stale for the volume.
    ++m_writes;
    m_questions.setSinkVolume(m_sinkIndex, m_volume);
}
