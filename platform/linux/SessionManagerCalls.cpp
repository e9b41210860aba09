/*
 * Managers lists the bus name, object path and interface of each known session manager in order of
 * preference. methodOf maps a manager's index in that list and the request to a method name and
 * its arguments. SessionManagerCallFor picks the first listed manager whose name is on the bus and
 * combines the two; suspend always gets nothing.
 */
#include "platform/linux/SessionManagerCalls.h"

#include <array>
#include <utility>

namespace {

// KWorkSpace's values for the older Plasma interface.
constexpr int KdeConfirmNo = 0;
constexpr int KdeShutdownTypeNone = 0;
constexpr int KdeShutdownTypeReboot = 1;
constexpr int KdeShutdownTypeHalt = 2;
constexpr int KdeShutdownModeDefault = -1;
// GNOME's Logout mode that shows no confirmation but honours the programs
// that hold the log-off up.
constexpr uint GnomeLogoutNoConfirmation = 1;

struct Manager
{
    const char* service;
    const char* path;
    const char* interface;
};

// The order is both the preference order and the index that methodOf switches on, so moving or
// adding an entry means changing the matching case.
constexpr std::array<Manager, 5> Managers { {
    { "org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown" },
    { "org.kde.ksmserver", "/KSMServer", "org.kde.KSMServerInterface" },
    { "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager" },
    { "org.xfce.SessionManager", "/org/xfce/SessionManager", "org.xfce.Session.Manager" },
    { "org.lxqt.session", "/LXQtSession", "org.lxqt.session" },
} };

// The method and its arguments of manager m for the request.
std::pair<const char*, QVariantList> methodOf(std::size_t m, PowerRequest what)
{
    const bool logOff = what == PowerRequest::LogOff;
    const bool reboot = what == PowerRequest::Reboot;
    switch (m) {
    case 0:
        return { logOff ? "logout" : reboot ? "logoutAndReboot" : "logoutAndShutdown", {} };
    case 1: {
        const int type = logOff ? KdeShutdownTypeNone : reboot ? KdeShutdownTypeReboot : KdeShutdownTypeHalt;
        // Arguments are confirm, type and mode: no confirmation, the chosen shutdown type and the
        // default mode.
        return { "logout", { KdeConfirmNo, type, KdeShutdownModeDefault } };
    }
    case 2:
        // The mode is wrapped from an unsigned constant so the call carries an unsigned integer
        // rather than the signed int a plain literal would give.
        if (logOff)
            return { "Logout", { QVariant::fromValue(GnomeLogoutNoConfirmation) } };
        return { reboot ? "RequestReboot" : "RequestShutdown", {} };
    case 3:
        // Logout(show_dialog, allow_save), Shutdown(allow_save), Restart(allow_save).
        if (logOff)
            return { "Logout", { false, true } };
        return { reboot ? "Restart" : "Shutdown", { true } };
    // Index 4, the last entry of Managers.
    default:
        return { logOff ? "logout" : reboot ? "reboot" : "powerOff", {} };
    }
}

} // namespace

std::optional<SessionManagerCall> SessionManagerCallFor(PowerRequest what, const QStringList& namesOnBus)
{
    if (what == PowerRequest::Suspend)
        return std::nullopt;
    for (std::size_t m = 0; m < Managers.size(); ++m) {
        const Manager& manager = Managers[m];
        if (!namesOnBus.contains(QLatin1String(manager.service)))
            continue;
        auto [method, arguments] = methodOf(m, what);
        return SessionManagerCall { QString::fromLatin1(manager.service), QString::fromLatin1(manager.path),
            QString::fromLatin1(manager.interface), QString::fromLatin1(method), arguments };
    }
    return std::nullopt;
}
