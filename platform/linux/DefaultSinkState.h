#pragma once

#include <QLoggingCategory>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcSound)

// The questions the default-sink state puts to the sound server; the
// connection sends them and feeds the answers back.
class SinkQuestions
{
public:
    virtual ~SinkQuestions() = default;
    virtual void askServerInfo() = 0;
    // False when the question could not be sent: no answer will come.
    virtual bool askSinkNamed(const std::string& name) = 0;
    virtual bool askSinkNumbered(std::uint32_t index) = 0;
    virtual void askSinkList() = 0;
    // One linear volume per channel (PulseVolumeScale::normal is 100 %).
    virtual void setSinkVolume(std::uint32_t index, const std::vector<std::uint32_t>& volume) = 0;
    // The default sink is known, or known to be missing.
    virtual void settled() = 0;
};

// One sink as the server reports it.
struct SinkReport
{
    std::uint32_t index = 0;
    std::string name;
    std::vector<std::uint32_t> volume; // one linear volume per channel
};

// Which sink is the server's default, its volume and how many sinks there
// are, as followed from the server's events and answers on one connection.
// Answers come in the order the questions were asked. Holds no connection
// of its own, so a table of events tells what it does.
class DefaultSinkState
{
public:
    explicit DefaultSinkState(SinkQuestions& questions)
        : m_questions(questions)
    {
    }

    // The connection is ready: the list first, so it is complete before the
    // default sink is known and the connection counts as settled.
    void connected();
    // The connection is gone; everything known goes with it.
    void clear();

    // Events the server sends on its own.
    void serverChanged();
    void sinkChanged(std::uint32_t index);
    void sinkAddedOrRemoved();

    // Answers. An empty name: the server has no default sink.
    void serverInfo(std::string_view defaultSinkName);
    void sinkReported(const SinkReport& sink);
    // The end of the answer about one sink; failed when the sink was gone.
    void sinkAnswerEnded(bool failed);
    void sinkListed();
    // The end of the list; complete unless the server failed it.
    void sinkListEnded(bool complete);

    // The default sink's volume as the Mixer word; nothing without a sink.
    std::optional<std::uint32_t> word() const;
    // Sets the default sink's volume from a Mixer word: the first channel
    // takes the left half, every other channel the right.
    void write(std::uint32_t word);
    int sinkCount() const { return m_sinkCount; }

private:
    void askSink(std::optional<std::string> name);

    SinkQuestions& m_questions;
    bool m_haveSink = false;
    std::uint32_t m_sinkIndex = 0;
    std::vector<std::uint32_t> m_volume;
    // Counts the writes; a report asked for before the latest write may
    // carry an older volume than the one written.
    unsigned m_writes = 0;
    // For each answer about a sink still to come, the writes made when it
    // was asked for.
    std::deque<unsigned> m_sinkAnswers;
    int m_sinkCount = 0;
    int m_listed = 0;
};
