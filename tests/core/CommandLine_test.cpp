#include "core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, NoArgumentsRuns)
{
    EXPECT_EQ(ParseCommandLine({ "tallowick" }).action, Action::Run);
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed)
{
    const CommandLine help = ParseCommandLine({ "tallowick", "--help" });
    EXPECT_EQ(help.action, Action::PrintHelp);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.text.find("Usage: tallowick"), std::string::npos);

    const CommandLine version = ParseCommandLine({ "tallowick", "--version" });
    EXPECT_EQ(version.action, Action::PrintVersion);
    EXPECT_EQ(version.text, "Tallowick 1.0\n");
}

TEST(CommandLine, AnythingElseIsRefused)
{
    for (const auto& arguments : std::vector<std::vector<std::string>> { { "tallowick", "--config=x" },
             { "tallowick", "--help", "--version" }, { "tallowick", "file" } }) {
        const CommandLine refused = ParseCommandLine(arguments);
        EXPECT_EQ(refused.action, Action::Refuse);
        EXPECT_NE(refused.exitCode, 0);
        EXPECT_NE(refused.text.find("Usage:"), std::string::npos);
    }
}

TEST(CommandLine, ADisplayIsNeeded)
{
    EXPECT_FALSE(DisplayAvailable(nullptr, nullptr, nullptr));
    EXPECT_FALSE(DisplayAvailable("", "", ""));
    EXPECT_TRUE(DisplayAvailable(":0", nullptr, nullptr));
    EXPECT_TRUE(DisplayAvailable(nullptr, "wayland-0", nullptr));
    EXPECT_TRUE(DisplayAvailable(nullptr, nullptr, "offscreen"));
    for (const std::string display : { "", ":7" }) {
        const std::string message = NoDisplayMessage("/opt/tallowick", display);
        EXPECT_NE(message.find("Xvfb :99"), std::string::npos);
        EXPECT_NE(message.find("DISPLAY=:99 /opt/tallowick"), std::string::npos);
    }
    EXPECT_NE(NoDisplayMessage("/opt/tallowick", "").find("none is set"), std::string::npos);
    EXPECT_NE(NoDisplayMessage("/opt/tallowick", ":7").find("cannot open the display :7"), std::string::npos);
}

} // namespace
