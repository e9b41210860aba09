#include "platform/linux/UDisksEject.h"

#include "platform/linux/BusConnector.h"
#include "platform/linux/BusProbe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUDisks, "tallowick.cd.udisks", QtWarningMsg)

namespace {

const QString Service = QStringLiteral("org.freedesktop.UDisks2");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString FilesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");

// A password prompt may hold an answer back for long.
constexpr int InteractiveTimeoutMs = 5 * 60 * 1000;
constexpr int LookupTimeoutMs = 5000;

QVariantMap interactive()
{
    return { { QStringLiteral("auth.no_user_interaction"), false } };
}

QDBusMessage call(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& method,
    const QVariantList& arguments, int timeoutMs)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, timeoutMs);
}

QVariant property(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& name)
{
    const QDBusMessage reply = call(bus, path, Properties, QStringLiteral("Get"), { interface, name }, LookupTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

// The object paths in an "ao" answer.
QStringList paths(const QVariant& value)
{
    QStringList out;
    if (value.canConvert<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            QDBusObjectPath path;
            argument >> path;
            out << path.path();
        }
        argument.endArray();
    } else {
        for (const QDBusObjectPath& path : value.value<QList<QDBusObjectPath>>())
            out << path.path();
    }
    return out;
}

// Whether an "aay" of mount points holds any.
bool anyMountPoint(const QVariant& value)
{
    if (!value.canConvert<QDBusArgument>())
        return !value.value<QList<QByteArray>>().isEmpty();
    const auto argument = value.value<QDBusArgument>();
    argument.beginArray();
    const bool any = !argument.atEnd();
    while (!argument.atEnd()) {
        QByteArray point;
        argument >> point;
    }
    argument.endArray();
    return any;
}

bool absent(const QDBusMessage& reply)
{
    const QString error = reply.errorName();
    return error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
        || error == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod");
}

} // namespace

UDisksEject::UDisksEject() = default;

UDisksEject::~UDisksEject()
{
    m_bus.reset();
    for (int attempt = 1; attempt <= m_attempts; ++attempt)
        QDBusConnection::disconnectFromBus(QStringLiteral("tallowick-udisks-%1").arg(attempt));
}

std::optional<QDBusConnection> UDisksEject::systemBus()
{
    if (m_bus && m_bus->isConnected())
        return m_bus;
    m_bus.reset();
    const QString address
        = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS", QStringLiteral("unix:path=/run/dbus/system_bus_socket"));
    const auto socket = BusSocketOf(address.toStdString());
    if (socket && !BusAnswers(*socket, std::chrono::milliseconds(BusConnector::AnswerBoundMs))) {
        qCDebug(lcUDisks) << "the system bus does not answer";
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("tallowick-udisks-%1").arg(++m_attempts));
    if (!bus.isConnected()) {
        qCDebug(lcUDisks) << "no system bus:" << bus.lastError().message();
        return std::nullopt;
    }
    m_bus = bus;
    return m_bus;
}

std::optional<bool> UDisksEject::eject(const std::string& device)
{
    const auto connected = systemBus();
    if (!connected)
        return std::nullopt;
    const QDBusConnection& bus = *connected;

    const QDBusMessage resolved = call(bus, QStringLiteral("/org/freedesktop/UDisks2/Manager"),
        QStringLiteral("org.freedesktop.UDisks2.Manager"), QStringLiteral("ResolveDevice"),
        { QVariantMap { { QStringLiteral("path"), QString::fromStdString(device) } }, QVariantMap() },
        LookupTimeoutMs);
    if (resolved.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcUDisks) << "udisks2 is not there:" << resolved.errorName();
        return std::nullopt;
    }
    const QStringList blocks = paths(resolved.arguments().value(0));
    if (blocks.isEmpty()) {
        qCDebug(lcUDisks) << "udisks2 does not know" << device.c_str();
        return std::nullopt;
    }
    const QString block = blocks.first();
    const QString drive = property(bus, block, QStringLiteral("org.freedesktop.UDisks2.Block"), QStringLiteral("Drive"))
                              .value<QDBusObjectPath>()
                              .path();
    if (drive.isEmpty() || drive == QLatin1String("/")) {
        qCDebug(lcUDisks) << "udisks2 names no drive for" << block;
        return std::nullopt;
    }

    if (anyMountPoint(property(bus, block, FilesystemInterface, QStringLiteral("MountPoints")))) {
        const QDBusMessage unmounted = call(bus, block, FilesystemInterface, QStringLiteral("Unmount"),
            { interactive() }, InteractiveTimeoutMs);
        if (unmounted.type() != QDBusMessage::ReplyMessage) {
            if (absent(unmounted))
                return std::nullopt;
            qCWarning(lcUDisks).noquote() << "unmounting" << block << "failed:" << unmounted.errorName()
                                          << unmounted.errorMessage();
            return false;
        }
    }
    const QDBusMessage ejected = call(bus, drive, QStringLiteral("org.freedesktop.UDisks2.Drive"),
        QStringLiteral("Eject"), { interactive() }, InteractiveTimeoutMs);
    if (ejected.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcUDisks).noquote() << "ejecting" << drive << "failed:" << ejected.errorName()
                                      << ejected.errorMessage();
        return false;
    }
    qCDebug(lcUDisks) << "ejected" << drive;
    return true;
}
