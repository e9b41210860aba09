#include "platform/fake/FakePowerService.h"
#include "power/PowerAction.h"
#include "power/SystemPower.h"

#include <gtest/gtest.h>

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
    power.DoPowerAction(static_cast<PowerAction>(GetParam().index));
    EXPECT_EQ(service.calls(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Indices, DoPowerActionTest,
    testing::Values(PowerCase { 0, { "PowerOff" } }, PowerCase { 1, { "Reboot" } },
        PowerCase { 2, { "TerminateSession" } }, PowerCase { 3, { "Suspend" } }, PowerCase { 4, {} },
        PowerCase { -1, {} }, PowerCase { 10, {} }));

TEST(PowerActionNamesTest, NamesInTheOrderOfTheActions)
{
    std::vector<std::string> names;
    for (PowerAction action : AllPowerActions)
        names.emplace_back(PowerActionName(action));
    EXPECT_EQ(names, (std::vector<std::string> { "Shutdown", "Reboot", "Logoff", "Standby" }));
}

} // namespace
