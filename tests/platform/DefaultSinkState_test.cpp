#include "platform/linux/DefaultSinkState.h"
#include "platform/linux/PulseVolumeScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Full = PulseVolumeScale::normal;
constexpr std::uint32_t Half = PulseVolumeScale::normal / 2;

// Records the questions put to the server, one line each.
class RecordedQuestions final : public SinkQuestions
{
public:
    std::vector<std::string> asked;
    int settledCount = 0;
    // Whether a question about one sink reaches the server.
    bool sinkQuestionsSent = true;

    void askServerInfo() override { asked.push_back("server"); }
    bool askSinkNamed(const std::string& name) override
    {
        asked.push_back("sink " + name);
        return sinkQuestionsSent;
    }
    bool askSinkNumbered(std::uint32_t index) override
    {
        asked.push_back("sink #" + std::to_string(index));
        return sinkQuestionsSent;
    }
    void askSinkList() override { asked.push_back("list"); }
    void setSinkVolume(std::uint32_t index, const std::vector<std::uint32_t>& volume) override
    {
        std::string line = "volume #" + std::to_string(index);
        for (std::uint32_t channel : volume)
            line += " " + std::to_string(channel);
        asked.push_back(line);
    }
    void settled() override { ++settledCount; }
};

SinkReport sink(std::uint32_t index, std::vector<std::uint32_t> volume)
{
    return SinkReport { index, "out" + std::to_string(index), std::move(volume) };
}

// The server's whole answer about its default sink.
void reportDefault(DefaultSinkState& state, const SinkReport& report)
{
    state.serverInfo(report.name);
    state.sinkReported(report);
    state.sinkAnswerEnded(false);
}

struct Case
{
    const char* name;
    std::function<void(DefaultSinkState&, RecordedQuestions&)> events;
    std::optional<std::uint32_t> word;
    int sinkCount;
    // The questions after the events' own setup, in order.
    std::vector<std::string> asked;
    int settledCount;
};

class DefaultSinkStateEvents : public testing::TestWithParam<Case>
{
};

TEST_P(DefaultSinkStateEvents, FollowTheServer)
{
    const Case& row = GetParam();
    RecordedQuestions questions;
    DefaultSinkState state(questions);
    row.events(state, questions);
    EXPECT_EQ(state.word(), row.word);
    EXPECT_EQ(state.sinkCount(), row.sinkCount);
    EXPECT_EQ(questions.asked, row.asked);
    EXPECT_EQ(questions.settledCount, row.settledCount);
}

const Case cases[] = {
    { "ANewConnectionAsksForTheListBeforeTheDefault",
        [](DefaultSinkState& s, RecordedQuestions&) { s.connected(); }, std::nullopt, 0, { "list", "server" },
        0 },
    { "TheDefaultSinkIsAskedForByName", [](DefaultSinkState& s, RecordedQuestions&) { s.serverInfo("out7"); },
        std::nullopt, 0, { "sink out7" }, 0 },
    { "TheDefaultSinksVolumeIsTheWord",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Half }));
        },
        0x8000FFFFu, 0, { "sink out7" }, 1 },
    { "AMonoSinkGivesBothHalves",
        [](DefaultSinkState& s, RecordedQuestions&) { reportDefault(s, sink(2, { Half })); }, 0x80008000u, 0,
        { "sink out2" }, 1 },
    { "AVolumeAboveTheNormalMaximumReadsAsFull",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(2, { 3 * Full, Full }));
        },
        0xFFFFFFFFu, 0, { "sink out2" }, 1 },
    { "ASinkWithoutChannelsGivesNoWord",
        [](DefaultSinkState& s, RecordedQuestions&) { reportDefault(s, sink(2, {})); }, std::nullopt, 0,
        { "sink out2" }, 1 },
    { "AServerWithoutADefaultSinkSettlesWithoutOne",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.serverInfo("");
        },
        std::nullopt, 0, { "sink out7" }, 2 },
    { "ASinkGoneBeforeItsAnswerLeavesNoDefault",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.serverInfo("out8");
            s.sinkAnswerEnded(true);
        },
        std::nullopt, 0, { "sink out7", "sink out8" }, 2 },
    { "ANewDefaultSinkTakesOver",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.serverChanged();
            reportDefault(s, sink(8, { Half, Half }));
        },
        0x80008000u, 0, { "sink out7", "server", "sink out8" }, 2 },
    { "AChangeOfTheDefaultSinkIsAskedForByNumber",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.sinkChanged(7);
            s.sinkReported(sink(7, { Half, Full }));
            s.sinkAnswerEnded(false);
        },
        0xFFFF8000u, 0, { "sink out7", "sink #7" }, 2 },
    { "AChangeOfAnotherSinkIsNotFollowed",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.sinkChanged(3);
        },
        0xFFFFFFFFu, 0, { "sink out7" }, 1 },
    { "AChangeBeforeAnyDefaultIsNotFollowed",
        [](DefaultSinkState& s, RecordedQuestions&) { s.sinkChanged(0); }, std::nullopt, 0, {}, 0 },
    { "ASinkAddedOrRemovedAsksForTheListAndTheDefault",
        [](DefaultSinkState& s, RecordedQuestions&) { s.sinkAddedOrRemoved(); }, std::nullopt, 0,
        { "list", "server" }, 0 },
    { "TheListCountsTheSinks",
        [](DefaultSinkState& s, RecordedQuestions&) {
            for (int i = 0; i < 3; ++i)
                s.sinkListed();
            s.sinkListEnded(true);
        },
        std::nullopt, 3, {}, 0 },
    { "AFailedListKeepsTheLastCount",
        [](DefaultSinkState& s, RecordedQuestions&) {
            s.sinkListed();
            s.sinkListed();
            s.sinkListEnded(true);
            s.sinkListed();
            s.sinkListEnded(false);
        },
        std::nullopt, 2, {}, 0 },
    { "EachListCountsFromNothing",
        [](DefaultSinkState& s, RecordedQuestions&) {
            s.sinkListed();
            s.sinkListed();
            s.sinkListEnded(true);
            s.sinkListed();
            s.sinkListEnded(true);
        },
        std::nullopt, 1, {}, 0 },
    { "AWriteSetsEveryChannelFirstLeftThenRight",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full, Full }));
            s.write(0x80000000u);
        },
        0x80000000u, 0, { "sink out7", "volume #7 0 32769 32769" }, 1 },
    { "AWriteWithoutADefaultSinkIsDropped",
        [](DefaultSinkState& s, RecordedQuestions&) { s.write(0x80008000u); }, std::nullopt, 0, {}, 0 },
    // The server reports the volume it had when it was asked; a report asked
    // for before our write would undo the write on screen.
    { "AReportAskedForBeforeAWriteKeepsTheWrittenVolume",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.sinkChanged(7);
            s.write(0x80008000u);
            s.sinkReported(sink(7, { Full, Full }));
            s.sinkAnswerEnded(false);
        },
        0x80008000u, 0, { "sink out7", "sink #7", "volume #7 32769 32769" }, 2 },
    { "AReportAskedForAfterTheWriteIsTaken",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.sinkChanged(7);
            s.write(0x80008000u);
            s.sinkChanged(7);
            s.sinkReported(sink(7, { Full, Full }));
            s.sinkAnswerEnded(false);
            s.sinkReported(sink(7, { Half, Full }));
            s.sinkAnswerEnded(false);
        },
        0xFFFF8000u, 0, { "sink out7", "sink #7", "volume #7 32769 32769", "sink #7" }, 3 },
    { "AStaleReportOfANewDefaultSinkIsTaken",
        [](DefaultSinkState& s, RecordedQuestions&) {
            reportDefault(s, sink(7, { Full, Full }));
            s.serverInfo("out8");
            s.write(0x80008000u);
            s.sinkReported(sink(8, { Full, 0 }));
            s.sinkAnswerEnded(false);
        },
        0x0000FFFFu, 0, { "sink out7", "sink out8", "volume #7 32769 32769" }, 2 },
    { "AnAnswerNobodyAskedForIsIgnored",
        [](DefaultSinkState& s, RecordedQuestions& q) {
            q.sinkQuestionsSent = false;
            s.serverInfo("out7");
            s.sinkReported(sink(7, { Full, Full }));
            s.sinkAnswerEnded(false);
        },
        std::nullopt, 0, { "sink out7" }, 0 },
    { "ALostConnectionForgetsEverything",
        [](DefaultSinkState& s, RecordedQuestions&) {
            s.sinkListed();
            s.sinkListEnded(true);
            reportDefault(s, sink(7, { Full, Full }));
            s.serverInfo("out7");
            s.clear();
            s.sinkReported(sink(7, { Full, Full }));
            s.sinkAnswerEnded(false);
        },
        std::nullopt, 0, { "sink out7", "sink out7" }, 1 },
};

INSTANTIATE_TEST_SUITE_P(Cases, DefaultSinkStateEvents, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

} // namespace
