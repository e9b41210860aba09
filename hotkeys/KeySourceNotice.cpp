/*
 * Turns the state of the hotkeys' key source and of the desktop's shortcut binding into text for
 * the user, and sends that text out. The free functions build the texts: keySourceNotice for a key
 * source kind, bindingNotice for a binding report and keyboardLostNotice for a device that can no
 * longer be read. KeySourceNotice puts the short line on both the status line and the tray note.
 * It passes any longer message to showOnce, whose flag lets at most one message box appear per
 * object, for whichever of tell or tellBinding shows one first.
 */
#include "hotkeys/KeySourceNotice.h"

#include "controls/StatusLine.h"
#include "platform/MessageBox.h"
#include "platform/ShortcutTrigger.h"
#include "platform/TrayIcon.h"

namespace {

// The shared closing part of the longer messages, for the X11-only and no-source kinds and for
// every unbound-binding message.
const char* const allowReading = "To have them work everywhere, let your user read the keyboard devices:\n"
                                 "  sudo usermod -aG input $USER\n"
                                 "then log out and in again. Every program you run can then read every key "
                                 "you type, passwords included; Tallowick does not set this up for you.";

} // namespace

// Only the two kinds that miss keys get a notice; the three kinds that see the whole desktop get
// nothing.
std::optional<KeySourceNoticeText> keySourceNotice(KeySourceKind kind)
{
    switch (kind) {
    case KeySourceKind::XRecord:
    case KeySourceKind::InputDevices:
    case KeySourceKind::Portal:
        return std::nullopt;
    case KeySourceKind::XWaylandOnly:
        return KeySourceNoticeText { "Wayland: hotkeys work only while an X11 window has the focus.",
            std::string("This is a Wayland session, and Tallowick cannot read the keyboard: its hotkeys "
                        "work only while a window of an X11 program has the focus.\n\n")
                + allowReading };
    case KeySourceKind::None:
        return KeySourceNoticeText { "Hotkeys are off: no keyboard can be read.",
            std::string("Tallowick can read neither the keyboard devices nor the X server's key events, so "
                        "its hotkeys are off.\n\n")
                + allowReading };
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

KeySourceNotice::KeySourceNotice(StatusLine& statusLine, TrayIcon& tray, MessageBox& messageBox)
    : m_statusLine(statusLine)
    , m_tray(tray)
    , m_messageBox(messageBox)
{
}

void KeySourceNotice::tell(KeySourceKind kind, bool firstRun)
{
    const std::optional<KeySourceNoticeText> notice = keySourceNotice(kind);
    if (!notice)
        return;
    m_statusLine.setStatus(notice->status);
    m_tray.setNote(notice->status);
    showOnce(notice->message, firstRun);
}

void KeySourceNotice::tellBinding(const BindingReport& report, bool firstRun)
{
    const BindingNoticeText notice = bindingNotice(report);
    // A rebind that changes nothing leaves the status line to what the
    // user did last ("Search complete, ...").
    if (notice == m_lastBinding)
        return;
    // Stored before telling, so an identical later report is dropped even when its message was
    // never shown.
    m_lastBinding = notice;
    m_statusLine.setStatus(notice.status);
    m_tray.setNote(notice.toolTip);
    showOnce(notice.message, firstRun);
}

void KeySourceNotice::tellKeyboardLost(const std::string& name)
{
    const std::string notice = keyboardLostNotice(name);
    m_statusLine.setStatus(notice);
    m_tray.setNote(notice);
}

std::string keyboardLostNotice(const std::string& name)
{
    return "Hotkeys: the keyboard \"" + name + "\" cannot be read any more; plug it in again.";
}

// The flag is set only when a box is really shown, so calls with no message or with firstRun false
// leave the chance open for a later first-run call.
void KeySourceNotice::showOnce(const std::string& message, bool firstRun)
{
    if (!firstRun || m_messageShown || message.empty())
        return;
    m_messageShown = true;
    m_messageBox.show(message, MessageBox::Icon::Warning);
}

namespace {

// Where the user of this desktop can give the program's shortcuts keys
// when the desktop bound none itself; empty for a desktop not known here.
std::string shortcutSettingsAdvice(const std::string& desktop)
{
    // Any desktop name containing KDE gets the advice; any other gets an empty text, which adds
    // nothing to the joined message.
    if (desktop.find("KDE") == std::string::npos)
        return {};
    return "On KDE Plasma, open System Settings, Shortcuts: Tallowick's entries (\"Tallowick hotkey ...\") "
           "can "
           "be given keys there.\n\n";
}

// The status and the tooltip are the same line; the message is the cause, then the optional
// advice, then the shared closing steps.
BindingNoticeText unboundNotice(
    const std::string& status, const std::string& cause, const std::string& advice)
{
    return BindingNoticeText { status, status,
        cause + ", so they work only while a window of an X11 program has the focus.\n\n" + advice
            + allowReading };
}

} // namespace

BindingNoticeText bindingNotice(const BindingReport& report)
{
    switch (report.answer) {
    case BindingReport::Answer::Bound:
        break;
    case BindingReport::Answer::NoService: {
        // keySourceNotice always returns a value for XWaylandOnly, so the dereference finds one;
        // that notice's status also serves as the tooltip.
        const KeySourceNoticeText text = *keySourceNotice(KeySourceKind::XWaylandOnly);
        return BindingNoticeText { text.status, text.status, text.message };
    }
    case BindingReport::Answer::NoAnswer:
        return unboundNotice("The desktop's shortcut service did not answer: hotkeys work only while an X11 "
                             "window has the focus.",
            "The desktop's global shortcuts service did not answer in time to bind Tallowick's hotkeys", "");
    }
    // Bound falls through to here and counts the report's shortcuts.
    int wanted = 0;
    int bound = 0;
    bool asAsked = true;
    std::string unbound;
    std::string list;
    for (const ShortcutBinding& binding : report.shortcuts) {
        // A shortcut with no wanted trigger is left out of every count and list.
        if (binding.wanted.empty())
            continue;
        ++wanted;
        if (binding.bound.empty()) {
            unbound += (unbound.empty() ? "" : ", ") + binding.wanted;
            list += "\n  " + binding.wanted + ": not bound";
            asAsked = false;
        } else {
            ++bound;
            list += "\n  " + binding.wanted + ": " + binding.bound;
            // asAsked stays true only while every bound trigger matches its wanted one as
            // sameTrigger judges it; any unbound shortcut clears it.
            asAsked = asAsked && sameTrigger(binding.bound, binding.wanted);
        }
    }
    // Example: three wanted and none bound gives the unbound notice with advice; three wanted and
    // two bound gives "The desktop bound 2 of 3 hotkeys." and a tooltip naming the third. With
    // none wanted, the status reads 0 of 0.
    if (wanted > 0 && bound == 0)
        return unboundNotice(
            "The desktop bound no hotkeys: they work only while an X11 window has the focus.",
            "The desktop's global shortcuts service bound none of Tallowick's hotkeys",
            shortcutSettingsAdvice(report.desktop));
    BindingNoticeText text;
    text.status
        = "The desktop bound " + std::to_string(bound) + " of " + std::to_string(wanted) + " hotkeys.";
    text.toolTip = unbound.empty() ? text.status : text.status + "\nNot bound: " + unbound;
    // When every wanted trigger was bound as asked, the message stays empty, so showOnce shows no
    // box.
    if (!asAsked)
        text.message = "The desktop's global shortcuts service bound Tallowick's hotkeys as follows (it may "
                       "change them; a hotkey it did not bind does nothing):"
            + list;
    return text;
}
