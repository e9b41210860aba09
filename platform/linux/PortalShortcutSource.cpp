#include "platform/linux/PortalShortcutSource.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPortal, "tallowick.keys.portal", QtInfoMsg)

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString idPrefix = QStringLiteral("hotkey-");

struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    (void)registered;
}

// Nothing bound yet.
BindingReport wantedBindings(const std::vector<HotkeyChord>& hotkeys)
{
    BindingReport report;
    for (const HotkeyChord& chord : hotkeys)
        report.push_back({ chord.character.empty() ? std::string() : preferredTrigger(chord), {} });
    return report;
}

QString describe(const HotkeyChord& chord)
{
    return QStringLiteral("Tallowick hotkey %1").arg(QString::fromStdString(preferredTrigger(chord)));
}

} // namespace

PortalShortcutSource::PortalShortcutSource(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    registerTypes();
    m_bindSoon.setSingleShot(true);
    connect(&m_bindSoon, &QTimer::timeout, this, &PortalShortcutSource::bind);
    const bool activations = m_bus.connect(portalService, portalPath, shortcutsInterface,
        QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    const bool deactivations = m_bus.connect(portalService, portalPath, shortcutsInterface,
        QStringLiteral("Deactivated"), this, SLOT(onDeactivated(QDBusMessage)));
    if (!activations || !deactivations)
        qCWarning(lcPortal) << "cannot follow the portal's shortcut activations";
    // Newer frontends want to know which installed program asks.
    QDBusMessage registration = QDBusMessage::createMethodCall(portalService, portalPath,
        QStringLiteral("org.freedesktop.host.portal.Registry"), QStringLiteral("Register"));
    registration << QStringLiteral("tallowick") << QVariantMap();
    m_bus.asyncCall(registration);
}

bool PortalShortcutSource::available(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcPortal) << "no global shortcuts portal:" << reply.errorMessage();
        return false;
    }
    const uint version = reply.arguments().first().value<QDBusVariant>().variant().toUInt();
    qCDebug(lcPortal) << "global shortcuts portal version" << version;
    return version >= 1;
}

void PortalShortcutSource::setHotkeys(const std::vector<HotkeyChord>& hotkeys)
{
    // The settings load registers one hotkey after another: one binding
    // for them all.
    m_hotkeys = hotkeys;
    m_bindSoon.start(0);
}

void PortalShortcutSource::setBindingListener(std::function<void(const BindingReport&)> listener)
{
    m_bindingListener = std::move(listener);
}

bool PortalShortcutSource::request(
    const QString& method, QList<QVariant> arguments, QVariantMap options, const char* slot)
{
    const QString token = QStringLiteral("tallowick%1").arg(++m_tokens);
    options.insert(QStringLiteral("handle_token"), token);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    if (!m_requestPath.isEmpty())
        m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this, nullptr);
    m_requestPath = path;
    m_bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), this, slot);
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    arguments.append(options);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcPortal) << method << "failed:" << reply.errorMessage();
        return false;
    }
    return true;
}

void PortalShortcutSource::bind()
{
    if (m_binding)
        return; // bound again when the binding under way is answered
    closeSession();
    m_bound = m_hotkeys;
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), QStringLiteral("tallowick%1").arg(++m_tokens));
    m_binding = request(QStringLiteral("CreateSession"), {}, options, SLOT(onSessionCreated(uint, QVariantMap)));
    if (!m_binding)
        report();
}

void PortalShortcutSource::closeSession()
{
    if (m_session.isEmpty())
        return;
    for (std::size_t index = 0; index < m_bound.size(); ++index)
        m_states.deactivated(static_cast<int>(index));
    m_bus.asyncCall(QDBusMessage::createMethodCall(
        portalService, m_session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
    m_session.clear();
}

void PortalShortcutSource::onSessionCreated(uint response, const QVariantMap& results)
{
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    m_session = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
    if (response != 0 || m_session.isEmpty()) {
        qCWarning(lcPortal) << "the portal made no session, answer" << response;
        m_binding = false;
        m_session.clear();
        report();
        return;
    }
    QList<PortalShortcut> shortcuts;
    for (std::size_t index = 0; index < m_bound.size(); ++index) {
        const HotkeyChord& chord = m_bound[index];
        if (chord.character.empty())
            continue;
        QVariantMap properties;
        properties.insert(QStringLiteral("description"), describe(chord));
        properties.insert(QStringLiteral("preferred_trigger"), QString::fromStdString(preferredTrigger(chord)));
        shortcuts.append(PortalShortcut { idPrefix + QString::number(index), properties });
    }
    m_binding = request(QStringLiteral("BindShortcuts"),
        { QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString() }, {},
        SLOT(onShortcutsBound(uint, QVariantMap)));
    if (!m_binding)
        report();
}

void PortalShortcutSource::onShortcutsBound(uint response, const QVariantMap& results)
{
    m_binding = false;
    BindingReport bound = wantedBindings(m_bound);
    if (response == 0) {
        const auto shortcuts = qdbus_cast<QList<PortalShortcut>>(results.value(QStringLiteral("shortcuts")));
        for (const PortalShortcut& shortcut : shortcuts) {
            const int index = indexOf(QDBusObjectPath(m_session), shortcut.id);
            if (index >= 0) {
                const QString trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
                ShortcutBinding& binding = bound[std::size_t(index)];
                binding.bound = trigger.isEmpty() ? binding.wanted : trigger.toStdString();
            }
        }
    } else {
        qCWarning(lcPortal) << "the portal bound no shortcuts, answer" << response;
    }
    if (m_bindingListener)
        m_bindingListener(bound);
    if (m_bound != m_hotkeys)
        bind();
}

void PortalShortcutSource::report()
{
    if (m_bindingListener)
        m_bindingListener(wantedBindings(m_hotkeys));
}

int PortalShortcutSource::indexOf(const QDBusObjectPath& session, const QString& id) const
{
    if (session.path() != m_session || !id.startsWith(idPrefix))
        return -1;
    bool ok = false;
    const int index = id.mid(idPrefix.size()).toInt(&ok);
    return ok && index >= 0 && std::size_t(index) < m_bound.size() ? index : -1;
}

int PortalShortcutSource::indexOf(const QDBusMessage& signal) const
{
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() < 2)
        return -1;
    return indexOf(arguments[0].value<QDBusObjectPath>(), arguments[1].toString());
}

void PortalShortcutSource::onActivated(const QDBusMessage& signal)
{
    const int index = indexOf(signal);
    qCDebug(lcPortal) << "activated" << signal.arguments().value(1).toString() << index;
    if (index < 0)
        return;
    m_states.activated(index, m_bound[std::size_t(index)]);
    m_states.words().report(m_listener);
}

void PortalShortcutSource::onDeactivated(const QDBusMessage& signal)
{
    const int index = indexOf(signal);
    qCDebug(lcPortal) << "deactivated" << signal.arguments().value(1).toString() << index;
    if (index < 0)
        return;
    m_states.deactivated(index);
    m_states.words().report(m_listener);
}

std::int16_t PortalShortcutSource::GetAsyncKeyState(int virtualKey)
{
    return m_states.words().query(virtualKey);
}

bool PortalShortcutSource::applyKeyEvents()
{
    return m_states.words().apply();
}

void PortalShortcutSource::setKeyEventListener(std::function<void()> listener)
{
    m_listener = std::move(listener);
}
