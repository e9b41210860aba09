/*
 * Checks how the command line is read: no arguments or a lone "--" runs the program, help and
 * version options in GNU long-option style print their text with exit code 0, and anything else is
 * refused with a two-line message and a non-zero code. It also checks that WriteAll reports a
 * failed write, and which X11 display names count as given, with the message printed when none can
 * be opened.
 */
#include "core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, NoArgumentsRuns)
{
    EXPECT_EQ(ParseCommandLine({ "tallowick" }).action, Action::Run);
    EXPECT_EQ(ParseCommandLine({ "tallowick", "--" }).action, Action::Run);
}

struct Case
{
    std::vector<std::string> arguments;
    Action action;
};

// Long options may be shortened; the first option decides, as getopt has it.
TEST(CommandLine, HelpAndVersionAlsoShortenedOrCombined)
{
    // "--h" and "--v" are enough because no other long option begins with those letters; the
    // option met first wins, even after an operand such as "file".
    const std::vector<Case> cases {
        { { "tallowick", "--help" }, Action::PrintHelp },
        { { "tallowick", "-h" }, Action::PrintHelp },
        { { "tallowick", "--h" }, Action::PrintHelp },
        { { "tallowick", "--hel" }, Action::PrintHelp },
        { { "tallowick", "--help", "--version" }, Action::PrintHelp },
        { { "tallowick", "--version" }, Action::PrintVersion },
        { { "tallowick", "--v" }, Action::PrintVersion },
        { { "tallowick", "--vers", "--help" }, Action::PrintVersion },
        { { "tallowick", "--version", "file" }, Action::PrintVersion },
        { { "tallowick", "file", "--ver" }, Action::PrintVersion },
    };
    for (const Case& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        // The first argument after the program name is printed with a failure, to tell the cases
        // apart.
        EXPECT_EQ(parsed.action, c.action) << c.arguments[1];
        EXPECT_EQ(parsed.exitCode, 0);
    }
}

TEST(CommandLine, HelpHasUsageVersionHasCopyrightAndLicence)
{
    const std::string help = ParseCommandLine({ "tallowick", "--help" }).text;
    // rfind from position 0 can only match at the start, so this checks that the help text begins
    // with the usage line.
    EXPECT_EQ(help.rfind("Usage: tallowick", 0), 0u);
    // The project has no home page yet, so none is invented.
    EXPECT_EQ(help.find("http"), std::string::npos);
    // How to let the hotkeys see a Wayland desktop, and that it is the user's choice.
    EXPECT_NE(help.find("sudo usermod -aG input $USER"), std::string::npos);
    EXPECT_NE(help.find("only while an X11 window has the focus"), std::string::npos);
    const std::string version = ParseCommandLine({ "tallowick", "--version" }).text;
    EXPECT_EQ(version.rfind("Tallowick 1.0\nCopyright (C) ", 0), 0u);
    EXPECT_NE(version.find("License "), std::string::npos);
}

// One line naming the problem, then the pointer to --help.
TEST(CommandLine, AnythingElseIsRefusedInTwoLines)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases {
        { { "tallowick", "--config=x" }, "tallowick: unrecognized option '--config=x'" },
        { { "tallowick", "--helps" }, "tallowick: unrecognized option '--helps'" },
        { { "tallowick", "--help=x" }, "tallowick: option '--help' doesn't allow an argument" },
        { { "tallowick", "-x" }, "tallowick: invalid option -- 'x'" },
        { { "tallowick", "file" }, "tallowick: extra operand 'file'" },
        { { "tallowick", "--", "--help" }, "tallowick: extra operand '--help'" },
    };
    for (const auto& [arguments, line] : cases) {
        const CommandLine refused = ParseCommandLine(arguments);
        EXPECT_EQ(refused.action, Action::Refuse);
        EXPECT_NE(refused.exitCode, 0);
        // The problem line and the --help pointer each end with a newline.
        EXPECT_EQ(refused.text, line + "\nTry 'tallowick --help' for more information.\n");
    }
}

TEST(CommandLine, WriteErrorsAreNoticed)
{
    // On Linux every write to /dev/full fails with no space left, while /dev/null takes any write,
    // so only the first WriteAll may return false.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(WriteAll(full, "Tallowick 1.0\n"));
    std::fclose(full);
    std::FILE* null = std::fopen("/dev/null", "w");
    ASSERT_NE(null, nullptr);
    EXPECT_TRUE(WriteAll(null, "Tallowick 1.0\n"));
    std::fclose(null);
}

TEST(CommandLine, AnXDisplayIsNeeded)
{
    // A null or empty name counts as no display; any non-empty name counts as given.
    EXPECT_FALSE(XDisplayNamed(nullptr));
    EXPECT_FALSE(XDisplayNamed(""));
    EXPECT_TRUE(XDisplayNamed(":0"));
    // With no display and with one that cannot be opened, the message shows how to start Xvfb on
    // :99 and run the given program path on it.
    for (const std::string display : { "", ":7" }) {
        const std::string message = NoDisplayMessage("/opt/tallowick", display);
        EXPECT_NE(message.find("Xvfb :99"), std::string::npos);
        EXPECT_NE(message.find("DISPLAY=:99 /opt/tallowick"), std::string::npos);
    }
    EXPECT_NE(NoDisplayMessage("/opt/tallowick", "").find("none is set"), std::string::npos);
    EXPECT_NE(NoDisplayMessage("/opt/tallowick", ":7").find("cannot open the X11 display :7"), std::string::npos);
}

} // namespace
