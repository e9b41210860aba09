#include "core/HiddenStartNotice.h"
#include "platform/fake/FakeDesktopNotifier.h"
#include "platform/fake/FakeTrayIcon.h"

#include <gtest/gtest.h>

TEST(HiddenStartNotice, OnlyAHiddenStartWithoutANotificationAreaIsTold)
{
    struct Case
    {
        bool windowShown;
        bool trayHost;
        bool told;
    };
    for (const Case c : { Case { false, false, true }, Case { false, true, false }, Case { true, false, false },
             Case { true, true, false } }) {
        FakeTrayIcon tray;
        tray.host = c.trayHost;
        FakeDesktopNotifier notifier;
        NoticeHiddenStart(c.windowShown, tray, notifier);
        EXPECT_EQ(notifier.shown.size(), c.told ? 1u : 0u) << c.windowShown << c.trayHost;
        if (c.told) {
            EXPECT_EQ(notifier.shown.front(), "Tallowick|Tallowick is running; press Win + Q to show it");
        }
    }
}
