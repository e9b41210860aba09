#pragma once

#include "platform/KeyStateSource.h"

#include <optional>
#include <string>

class MessageBox;
class StatusLine;
class TrayIcon;

// What the user is told when the hotkeys cannot see the whole desktop: a
// short line for the status line and the tray icon's tooltip, and a longer
// message that says what to do.
struct KeySourceNoticeText
{
    std::string status;
    std::string message;
};

// Nothing for a source that sees every key of the desktop.
std::optional<KeySourceNoticeText> keySourceNotice(KeySourceKind kind);

// What the desktop's shortcut binding gave: the status line says how many
// hotkeys were bound, the tooltip adds those that were not, the message lists
// every trigger as bound (it is empty when all were bound as asked, however
// the desktop spells them). A desktop that binds nothing, has no service or
// does not answer leaves the keys to X11 windows; the message says what to
// do, on a desktop known here where to give the shortcuts keys.
struct BindingNoticeText
{
    std::string status;
    std::string toolTip;
    std::string message;

    bool operator==(const BindingNoticeText&) const = default;
};
BindingNoticeText bindingNotice(const BindingReport& report);

// The status line and tooltip for a keyboard that can no longer be read.
std::string keyboardLostNotice(const std::string& name);

// Tells the user once, at start: the status line and the tooltip at once,
// the message on the first start (when the window opens for the first time).
class KeySourceNotice
{
public:
    KeySourceNotice(StatusLine& statusLine, TrayIcon& tray, MessageBox& messageBox);

    void tell(KeySourceKind kind, bool firstRun);
    // Each time the desktop answers a binding, when the answer differs from
    // the last one told; the message comes at most once, on a first start.
    void tellBinding(const BindingReport& report, bool firstRun);
    // When a keyboard that is still plugged in can no longer be read.
    void tellKeyboardLost(const std::string& name);

private:
    void showOnce(const std::string& message, bool firstRun);

    StatusLine& m_statusLine;
    TrayIcon& m_tray;
    MessageBox& m_messageBox;
    bool m_messageShown = false;
    std::optional<BindingNoticeText> m_lastBinding;
};
