/*
 * Tests that SessionManagerCallFor picks the D-Bus call to a desktop's session manager for a power
 * request, judged only by the names listed on the bus. It also tests that PowerOutcomeOfError and
 * NobodyOwnsTheName sort D-Bus error names into outcomes. Each call case is rendered as one line
 * of text by describe, so a mismatch shows the whole call at once. Suspend, a bus with no manager,
 * and a name that only begins like a manager's all yield no call.
 */
#include "platform/linux/PowerErrors.h"
#include "platform/linux/SessionManagerCalls.h"

#include <gtest/gtest.h>

#include <QDebug>

// The calls are built and read here, never sent: no case connects to a bus,
// so neither DBUS_SYSTEM_BUS_ADDRESS nor a session bus is needed. Sending
// them is the end-to-end test's, on buses of its own.
namespace {

// One table row; name becomes the suffix of the gtest case name, so it may hold only letters,
// digits and underscores.
struct CallCase
{
    const char* name;
    PowerRequest what;
    // Names the bus would list. A manager is recognised only by an exact name, as the
    // ANameThatOnlyStartsLikeOne row shows.
    QStringList namesOnBus;
    // service, path, interface and method, then the arguments as text.
    QString expected;
};

// Gives "none" when there is no call. Otherwise it gives service, path, interface and method, then
// each argument as typeName:value, all joined by spaces; the Xfce shutdown call, for example, ends
// "Shutdown bool:true".
QString describe(const std::optional<SessionManagerCall>& call)
{
    if (!call)
        return QStringLiteral("none");
    QStringList words { call->service, call->path, call->interface, call->method };
    for (const QVariant& argument : call->arguments)
        words << QStringLiteral("%1:%2").arg(QString::fromLatin1(argument.typeName()), argument.toString());
    return words.join(QLatin1Char(' '));
}

class SessionManagerCallTest : public testing::TestWithParam<CallCase>
{
};

TEST_P(SessionManagerCallTest, AsksTheRunningManagerWithoutAQuestionAndWithSaving)
{
    EXPECT_EQ(describe(SessionManagerCallFor(GetParam().what, GetParam().namesOnBus)).toStdString(),
        GetParam().expected.toStdString());
}

// The bus daemon's own name and a unique connection name are present on any bus, and no case may
// take either for a session manager.
const QStringList Bus { "org.freedesktop.DBus", ":1.4" };
QStringList with(const QStringList& names)
{
    return Bus + names;
}

const QString Gnome = "org.gnome.SessionManager /org/gnome/SessionManager org.gnome.SessionManager ";
const QString Plasma = "org.kde.Shutdown /Shutdown org.kde.Shutdown ";
const QString Plasma5 = "org.kde.ksmserver /KSMServer org.kde.KSMServerInterface logout int:0 ";
const QString Xfce = "org.xfce.SessionManager /org/xfce/SessionManager org.xfce.Session.Manager ";
const QString Lxqt = "org.lxqt.session /LXQtSession org.lxqt.session ";

// PlasmaLogOff lists both KDE names and expects org.kde.Shutdown, so that interface wins when both
// are present. The ksmserver rows share "logout int:0" and differ in the second argument: 0 logs
// off, 1 reboots and 2 shuts down. SuspendIsTheLoginManagers gets no call even though GNOME's
// manager is present.
INSTANTIATE_TEST_SUITE_P(Desktops, SessionManagerCallTest,
    testing::Values(CallCase { "GnomeLogOff", PowerRequest::LogOff, with({ "org.gnome.SessionManager" }), Gnome + "Logout uint:1" },
        CallCase { "GnomeShutdown", PowerRequest::PowerOff, with({ "org.gnome.SessionManager" }), Gnome + "RequestShutdown" },
        CallCase { "GnomeReboot", PowerRequest::Reboot, with({ "org.gnome.SessionManager" }), Gnome + "RequestReboot" },
        CallCase { "PlasmaLogOff", PowerRequest::LogOff, with({ "org.kde.ksmserver", "org.kde.Shutdown" }), Plasma + "logout" },
        CallCase { "PlasmaShutdown", PowerRequest::PowerOff, with({ "org.kde.Shutdown" }), Plasma + "logoutAndShutdown" },
        CallCase { "PlasmaReboot", PowerRequest::Reboot, with({ "org.kde.Shutdown" }), Plasma + "logoutAndReboot" },
        CallCase { "Plasma5LogOff", PowerRequest::LogOff, with({ "org.kde.ksmserver" }), Plasma5 + "int:0 int:-1" },
        CallCase { "Plasma5Shutdown", PowerRequest::PowerOff, with({ "org.kde.ksmserver" }), Plasma5 + "int:2 int:-1" },
        CallCase { "Plasma5Reboot", PowerRequest::Reboot, with({ "org.kde.ksmserver" }), Plasma5 + "int:1 int:-1" },
        CallCase { "XfceLogOff", PowerRequest::LogOff, with({ "org.xfce.SessionManager" }), Xfce + "Logout bool:false bool:true" },
        CallCase { "XfceShutdown", PowerRequest::PowerOff, with({ "org.xfce.SessionManager" }), Xfce + "Shutdown bool:true" },
        CallCase { "XfceReboot", PowerRequest::Reboot, with({ "org.xfce.SessionManager" }), Xfce + "Restart bool:true" },
        CallCase { "LxqtLogOff", PowerRequest::LogOff, with({ "org.lxqt.session" }), Lxqt + "logout" },
        CallCase { "LxqtShutdown", PowerRequest::PowerOff, with({ "org.lxqt.session" }), Lxqt + "powerOff" },
        CallCase { "LxqtReboot", PowerRequest::Reboot, with({ "org.lxqt.session" }), Lxqt + "reboot" },
        CallCase { "SuspendIsTheLoginManagers", PowerRequest::Suspend, with({ "org.gnome.SessionManager" }), "none" },
        CallCase { "NoManagerOnTheBus", PowerRequest::PowerOff, Bus, "none" },
        CallCase { "ANameThatOnlyStartsLikeOne", PowerRequest::LogOff, with({ "org.gnome.SessionManager.Extra" }), "none" }),
    [](const testing::TestParamInfo<CallCase>& row) { return std::string(row.param.name); });

// nobodyOwnsTheName is expected true only for ServiceUnknown and NameHasNoOwner. NoReply and
// Disconnected also map to NoService, but they keep the flag false.
struct ErrorCase
{
    const char* error;
    PowerOutcome outcome;
    bool nobodyOwnsTheName;
};

TEST(PowerErrorsTest, EachErrorHasItsCause)
{
    // The empty name is expected to give Failed, the same as the generic
    // org.freedesktop.DBus.Error.Failed.
    const std::vector<ErrorCase> cases {
        { "org.freedesktop.DBus.Error.AccessDenied", PowerOutcome::NotAllowed, false },
        { "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", PowerOutcome::NotAllowed, false },
        { "org.freedesktop.PolicyKit1.Error.NotAuthorized", PowerOutcome::NotAllowed, false },
        { "org.freedesktop.DBus.Error.ServiceUnknown", PowerOutcome::NoService, true },
        { "org.freedesktop.DBus.Error.NameHasNoOwner", PowerOutcome::NoService, true },
        { "org.freedesktop.DBus.Error.NoReply", PowerOutcome::NoService, false },
        { "org.freedesktop.DBus.Error.Disconnected", PowerOutcome::NoService, false },
        { "org.freedesktop.login1.OperationInProgress", PowerOutcome::Failed, false },
        { "org.freedesktop.DBus.Error.Failed", PowerOutcome::Failed, false },
        { "", PowerOutcome::Failed, false },
    };
    // Both functions are checked for every name, so each error's outcome and its no-owner flag are
    // checked together.
    for (const ErrorCase& c : cases) {
        EXPECT_EQ(PowerOutcomeOfError(c.error), c.outcome) << c.error;
        EXPECT_EQ(NobodyOwnsTheName(c.error), c.nobodyOwnsTheName) << c.error;
    }
}

} // namespace
