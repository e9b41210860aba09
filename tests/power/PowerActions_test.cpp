#include "platform/fake/FakePowerService.h"
#include "power/PowerActionNames.h"
#include "power/PowerOutcomeText.h"
#include "power/SystemPower.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct PowerCase
{
    int index;
    std::vector<std::string> calls;
};

class DoPowerActionTest : public testing::TestWithParam<PowerCase>
{
};

TEST_P(DoPowerActionTest, CallsOneOperationOnceOrNothing)
{
    FakePowerService service;
    SystemPower power(service);
    power.DoPowerAction(GetParam().index);
    EXPECT_EQ(service.calls(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Indices, DoPowerActionTest,
    testing::Values(PowerCase { 0, { "PowerOff" } }, PowerCase { 1, { "Reboot" } },
        PowerCase { 2, { "TerminateSession" } }, PowerCase { 3, { "Suspend" } }, PowerCase { 4, {} },
        PowerCase { -1, {} }, PowerCase { 10, {} }));

struct OutcomeCase
{
    int index;
    PowerOutcome outcome;
    std::optional<std::string> text;
};

class PowerOutcomeTextTest : public testing::TestWithParam<OutcomeCase>
{
};

TEST_P(PowerOutcomeTextTest, OneTextPerCauseAndNoneForAStart)
{
    EXPECT_EQ(PowerOutcomeText(GetParam().index, GetParam().outcome), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, PowerOutcomeTextTest,
    testing::Values(OutcomeCase { 0, PowerOutcome::Started, std::nullopt },
        OutcomeCase { 0, PowerOutcome::NotAllowed, "Shutdown failed: not allowed" },
        OutcomeCase { 1, PowerOutcome::NoService, "Reboot failed: no service answered" },
        OutcomeCase { 2, PowerOutcome::Failed, "Logoff failed: refused by the system" },
        OutcomeCase { 3, PowerOutcome::NotAllowed, "Standby failed: not allowed" },
        OutcomeCase { 4, PowerOutcome::NotAllowed, std::nullopt },
        OutcomeCase { -1, PowerOutcome::Failed, std::nullopt }));

TEST(SystemPowerTest, ARefusalIsReportedWhenItArrivesAndAStartIsNot)
{
    FakePowerService service;
    service.holdAnswers();
    std::vector<std::string> status;
    SystemPower power(service, [&status](const std::string& text) { status.push_back(text); });
    power.DoPowerAction(0);
    power.DoPowerAction(2);
    power.DoPowerAction(3);
    EXPECT_TRUE(status.empty()) << "DoPowerAction returns before any answer";
    EXPECT_TRUE(service.answer(PowerOutcome::NotAllowed));
    EXPECT_TRUE(service.answer(PowerOutcome::Started));
    EXPECT_TRUE(service.answer(PowerOutcome::NoService));
    EXPECT_EQ(status, (std::vector<std::string> { "Shutdown failed: not allowed", "Standby failed: no service answered" }));
}

TEST(SystemPowerTest, WithoutAReportARefusalIsOnlyLogged)
{
    FakePowerService service;
    service.setOutcome(PowerOutcome::Failed);
    SystemPower power(service);
    power.DoPowerAction(1);
    EXPECT_EQ(service.calls(), std::vector<std::string> { "Reboot" });
}

TEST(PowerActionNamesTest, NamesMatchExactlyAndInOrder)
{
    EXPECT_EQ(PowerActionIndex("Shutdown"), 0);
    EXPECT_EQ(PowerActionIndex("Reboot"), 1);
    EXPECT_EQ(PowerActionIndex("Logoff"), 2);
    EXPECT_EQ(PowerActionIndex("Standby"), 3);
    for (const char* other : { "shutdown", "REBOOT", "Logoff ", "", "Stand by" })
        EXPECT_EQ(PowerActionIndex(other), std::nullopt) << other;
}

} // namespace
