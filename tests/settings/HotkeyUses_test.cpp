/*
 * Checks HotkeyUses, which lists every hotkey text the page models hold together with what it
 * serves, and TellHotkeyConflicts, which puts the first clash it finds on the status line.
 * setTexts fills the shutdown, CD and volume rows by index, and each test then reads them back
 * through pages.all.
 */
#include "PageModelsFixture.h"
#include "platform/fake/FakeKeyGrabProbe.h"
#include "settings/HotkeyUses.h"

#include <gtest/gtest.h>

namespace {

// Index i of each vector goes to row i of its page; a shorter vector leaves the later rows as they
// were.
void setTexts(LoggedPageModels& pages, const std::vector<std::string>& shutdown,
    const std::vector<std::string>& cd, const std::vector<std::string>& volume)
{
    for (size_t i = 0; i < shutdown.size(); ++i)
        pages.shutdown.setTxtShutdown(int(i), shutdown[i]);
    for (size_t i = 0; i < cd.size(); ++i)
        pages.cd.setTxtCDDrive(int(i), cd[i]);
    for (size_t i = 0; i < volume.size(); ++i)
        pages.volume.setTxtVolume(int(i), volume[i]);
}

} // namespace

// An application without a hotkey text has no entry.
TEST(HotkeyUses, EveryHotkeyIsNamedInTheLoadersOrder)
{
    EventLog log;
    LoggedPageModels pages(log);
    setTexts(pages, { "Ctrl + Alt + S", "Ctrl + Alt + R", "Ctrl + Alt + L", "Ctrl + Alt + B" },
        { "Win + 1", "Win + 2", "Win + 3" }, { "Win + 8", "Win + 9", "5" });
    pages.apps.addApp("Editor", "/usr/bin/editor", "Win + E");
    pages.apps.addApp("Viewer", "/usr/bin/viewer", "");
    std::vector<std::string> seen;
    for (const HotkeyUse& use : HotkeyUses(pages.all))
        seen.push_back(use.name + "=" + use.text);
    // The expected list leaves out the third volume text "5" and the application without a text,
    // and it begins with the hide/unhide hotkey that the page models already hold.
    EXPECT_EQ(seen,
        (std::vector<std::string> { "hide/unhide Tallowick=Win + Q", "Shutdown=Ctrl + Alt + S",
            "Reboot=Ctrl + Alt + R", "Logoff=Ctrl + Alt + L", "Standby=Ctrl + Alt + B", "Eject CD Tray=Win + 1",
            "Close CD Tray=Win + 2", "Play Video CD=Win + 3", "Increase volume=Win + 8",
            "Decrease volume=Win + 9", "Editor=Win + E" }));
}

TEST(HotkeyUses, TheFirstConflictAfterLoadingIsToldOnTheStatusLine)
{
    EventLog log;
    LoggedPageModels pages(log);
    setTexts(pages, { "Ctrl + Alt + S", "Ctrl + Alt + R", "Ctrl + Alt + L", "" }, {}, {});
    pages.status.setStatus("before");
    FakeKeyGrabProbe probe;
    // The conflicts object takes a function, so each TellHotkeyConflicts call sees the page models
    // as they are at that moment.
    const HotkeyConflicts conflicts(probe, [&pages] { return HotkeyUses(pages.all); });
    TellHotkeyConflicts(conflicts, pages.status);
    // With no key held by another program and no clash between texts, the status line keeps its
    // old text.
    EXPECT_EQ(pages.status.text, "before");

    // probe.held lists grabbed keys in the fake probe's own form; the expected status shows this
    // entry matching the Logoff text.
    probe.held = { "CA..L" };
    TellHotkeyConflicts(conflicts, pages.status);
    EXPECT_EQ(pages.status.text, "Ctrl + Alt + L is also used by another program");

    pages.apps.addApp("Lock", "/usr/bin/lock", "Ctrl + Alt + R");
    TellHotkeyConflicts(conflicts, pages.status);
    // Reboot comes before Logoff in the list, so its clash with the new application is now the
    // first one told, and the message names that application.
    EXPECT_EQ(pages.status.text, "Ctrl + Alt + R is also used by Lock");
}
