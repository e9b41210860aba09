/*
 * Sends one desktop notification for a hidden start only when the user did not choose to hide the
 * application and no tray host exists.
 */
#include "core/HiddenStartNotice.h"

#include "platform/DesktopNotifier.h"
#include "platform/TrayIcon.h"

void NoticeHiddenStart(
    bool windowShown, bool hideApplication, const TrayIcon& tray, DesktopNotifier& notifier)
{
    if (windowShown || hideApplication || tray.hostAvailable())
        return;
    notifier.notify("Tallowick", "Tallowick is running; press Win + Q to show it");
}
