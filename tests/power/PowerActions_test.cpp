#include "platform/fake/FakePowerService.h"
#include "power/PowerActionNames.h"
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
    power.DoPowerAction(GetParam().index);
    EXPECT_EQ(service.calls(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Indices, DoPowerActionTest,
    testing::Values(PowerCase { 0, { "PowerOff" } }, PowerCase { 1, { "Reboot" } },
        PowerCase { 2, { "TerminateSession" } }, PowerCase { 3, { "Suspend" } }, PowerCase { 4, {} },
        PowerCase { -1, {} }, PowerCase { 10, {} }));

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
