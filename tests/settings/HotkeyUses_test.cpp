#include "FakeSettingsPages.h"
#include "platform/fake/FakeKeyGrabProbe.h"
#include "settings/HotkeyUses.h"

#include <gtest/gtest.h>

TEST(HotkeyUses, EveryHotkeyIsNamedInTheLoadersOrder)
{
    EventLog log;
    FakePages pages(log);
    pages.shutdown = { "Ctrl + Alt + S", "Ctrl + Alt + R", "Ctrl + Alt + L", "Ctrl + Alt + B" };
    pages.cd = { "Win + 1", "Win + 2", "Win + 3" };
    pages.volume = { "Win + 8", "Win + 9", "5" };
    pages.addApp("Editor", "/usr/bin/editor", "Win + E");
    std::vector<std::string> seen;
    for (const HotkeyUse& use : HotkeyUses(pages))
        seen.push_back(use.name + "=" + use.text);
    EXPECT_EQ(seen,
        (std::vector<std::string> { "hide/unhide Tallowick=Win + Q", "Shutdown=Ctrl + Alt + S",
            "Reboot=Ctrl + Alt + R", "Logoff=Ctrl + Alt + L", "Standby=Ctrl + Alt + B", "Eject CD Tray=Win + 1",
            "Close CD Tray=Win + 2", "Play Video CD=Win + 3", "Increase volume=Win + 8",
            "Decrease volume=Win + 9", "Editor=Win + E" }));
}

TEST(HotkeyUses, TheFirstConflictAfterLoadingIsToldOnTheStatusLine)
{
    EventLog log;
    FakePages pages(log);
    pages.shutdown = { "Ctrl + Alt + S", "Ctrl + Alt + R", "Ctrl + Alt + L", "" };
    pages.status = "before";
    FakeKeyGrabProbe probe;
    const HotkeyConflicts conflicts(probe, [&pages] { return HotkeyUses(pages); });
    TellHotkeyConflicts(conflicts, pages);
    EXPECT_EQ(pages.status, "before");

    probe.held = { "CA..L" };
    TellHotkeyConflicts(conflicts, pages);
    EXPECT_EQ(pages.status, "Ctrl + Alt + L is also used by another program");

    pages.addApp("Lock", "/usr/bin/lock", "Ctrl + Alt + R");
    TellHotkeyConflicts(conflicts, pages);
    EXPECT_EQ(pages.status, "Ctrl + Alt + R is also used by Lock");
}
