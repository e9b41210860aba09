/*
 * Checks NoticeHiddenStart over seven of the eight combinations of its three inputs. A desktop
 * notice goes out only when the window starts hidden, no tray host is present and the user did not
 * choose to hide the application.
 */
#include "core/HiddenStartNotice.h"
#include "platform/fake/FakeDesktopNotifier.h"
#include "platform/fake/FakeTrayIcon.h"

#include <gtest/gtest.h>

TEST(HiddenStartNotice, OnlyAHiddenStartWithoutANotificationAreaIsToldUnlessTheUserChoseToHide)
{
    struct Case
    {
        bool windowShown;
        bool hideApplication;
        bool trayHost;
        bool told;
    };
    for (const Case c : {
             Case { false, false, false, true },
             Case { false, false, true, false },
             Case { true, false, false, false },
             Case { true, false, true, false },
             // "Hide the application": Win + Q is the only way to the window.
             Case { false, true, false, false },
             Case { false, true, true, false },
             Case { true, true, false, false },
         }) {
        FakeTrayIcon tray;
        tray.host = c.trayHost;
        FakeDesktopNotifier notifier;
        NoticeHiddenStart(c.windowShown, c.hideApplication, tray, notifier);
        // The streamed flags name the failing case, since the loop rows carry no names of their
        // own.
        EXPECT_EQ(notifier.shown.size(), c.told ? 1u : 0u)
            << c.windowShown << c.hideApplication << c.trayHost;
        if (c.told) {
            EXPECT_EQ(notifier.shown.front(), "Tallowick|Tallowick is running; press Win + Q to show it");
        }
    }
}
