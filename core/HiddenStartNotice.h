#pragma once

class DesktopNotifier;
class TrayIcon;

// A start that leaves the window hidden, with no notification area for the
// icon, gives no other sign that the program runs: one desktop notification
// says so and how to show the window. A user who chose "Hide the
// application" wants no sign at all, so nothing is sent then.
void NoticeHiddenStart(
    bool windowShown, bool hideApplication, const TrayIcon& tray, DesktopNotifier& notifier);
