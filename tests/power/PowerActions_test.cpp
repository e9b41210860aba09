/*
 * Tests SystemPower over FakePowerService, which records each operation asked of it, and
 * RecordingStatus, which records status-line texts. DoPowerAction turns an action index into one
 * service call, or into no call for an index outside the four actions. PowerOutcomeText gives a
 * text for each failed outcome and none for Started. With holdAnswers, the fake delivers outcomes
 * only when answer is called, and only failures reach the status line.
 */
#include "platform/fake/FakePowerService.h"
#include "power/PowerAction.h"
#include "power/PowerOutcomeText.h"
#include "power/SystemPower.h"
#include "tests/controls/RecordingStatusFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct PowerCase
{
    // The index is cast straight to PowerAction, out-of-range values included.
    int index;
    // The service calls expected, in order, and empty for none.
    std::vector<std::string> calls;
};

class DoPowerActionTest : public testing::TestWithParam<PowerCase>
{
};

TEST_P(DoPowerActionTest, CallsOneOperationOnceOrNothing)
{
    FakePowerService service;
    RecordingStatus status;
    SystemPower power(service, status);
    power.DoPowerAction(static_cast<PowerAction>(GetParam().index));
    EXPECT_EQ(service.calls(), GetParam().calls);
}

// Indices 4, -1 and 10 lie outside the four actions and must call nothing.
INSTANTIATE_TEST_SUITE_P(Indices, DoPowerActionTest,
    testing::Values(PowerCase { 0, { "PowerOff" } }, PowerCase { 1, { "Reboot" } },
        PowerCase { 2, { "TerminateSession" } }, PowerCase { 3, { "Suspend" } }, PowerCase { 4, {} },
        PowerCase { -1, {} }, PowerCase { 10, {} }));

struct OutcomeCase
{
    PowerAction action;
    PowerOutcome outcome;
    // std::nullopt means the outcome has no text.
    std::optional<std::string> text;
};

class PowerOutcomeTextTest : public testing::TestWithParam<OutcomeCase>
{
};

TEST_P(PowerOutcomeTextTest, OneTextPerCauseAndNoneForAStart)
{
    EXPECT_EQ(PowerOutcomeText(GetParam().action, GetParam().outcome), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, PowerOutcomeTextTest,
    testing::Values(OutcomeCase { PowerAction::Shutdown, PowerOutcome::Started, std::nullopt },
        OutcomeCase { PowerAction::Shutdown, PowerOutcome::NotAllowed, "Shutdown failed: not allowed" },
        OutcomeCase { PowerAction::Reboot, PowerOutcome::NoService, "Reboot failed: no service answered" },
        OutcomeCase { PowerAction::Logoff, PowerOutcome::Failed, "Logoff failed: refused by the system" },
        OutcomeCase { PowerAction::Standby, PowerOutcome::NotAllowed, "Standby failed: not allowed" },
        OutcomeCase { PowerAction::Standby, PowerOutcome::Started, std::nullopt }));

TEST(SystemPowerTest, ARefusalIsReportedWhenItArrivesAndAStartIsNot)
{
    FakePowerService service;
    service.holdAnswers();
    RecordingStatus status;
    SystemPower power(service, status);
    power.DoPowerAction(PowerAction::Shutdown);
    power.DoPowerAction(PowerAction::Logoff);
    power.DoPowerAction(PowerAction::Standby);
    // Held answers mean DoPowerAction has returned three times and nothing has been said yet.
    EXPECT_TRUE(status.texts.empty()) << "DoPowerAction returns before any answer";
    // Answers pair with the requests in order: Shutdown gets NotAllowed, Logoff gets Started and
    // says nothing, and Standby gets NoService.
    EXPECT_TRUE(service.answer(PowerOutcome::NotAllowed));
    EXPECT_TRUE(service.answer(PowerOutcome::Started));
    EXPECT_TRUE(service.answer(PowerOutcome::NoService));
    EXPECT_EQ(status.texts,
        (std::vector<std::string> { "Shutdown failed: not allowed", "Standby failed: no service answered" }));
}

TEST(SystemPowerTest, AFailureIsAskedOnceAndReported)
{
    FakePowerService service;
    // setOutcome answers at once, so a single call produces its text during DoPowerAction.
    service.setOutcome(PowerOutcome::Failed);
    RecordingStatus status;
    SystemPower power(service, status);
    power.DoPowerAction(PowerAction::Reboot);
    EXPECT_EQ(service.calls(), std::vector<std::string> { "Reboot" });
    EXPECT_EQ(status.texts, std::vector<std::string> { "Reboot failed: refused by the system" });
}

TEST(PowerActionNamesTest, NamesInTheOrderOfTheActions)
{
    std::vector<std::string> names;
    // AllPowerActions holds the actions in index order 0 to 3, matching the indices used above.
    for (PowerAction action : AllPowerActions)
        names.emplace_back(PowerActionName(action));
    EXPECT_EQ(names, (std::vector<std::string> { "Shutdown", "Reboot", "Logoff", "Standby" }));
}

} // namespace
