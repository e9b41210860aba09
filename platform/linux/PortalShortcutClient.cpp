/*
 * Registers the program's hotkeys as global shortcuts with the desktop's GlobalShortcuts portal
 * and turns the portal's Activated and Deactivated signals into hotkey indices. bind stores the
 * wanted hotkeys and, when idle, next starts a pass of a step machine: connect to the session bus
 * once, check the portal version once, close any earlier session, create a session carrying the
 * shortcuts, then ask to bind those not yet bound. Every call goes through call, which numbers it
 * and arms one deadline so that a late or superseded reply is ignored; portal requests also wait
 * for a Response signal on their own request path. finish reports the pass to the listener and
 * starts another pass if bind was called meanwhile.
 */
#include "platform/linux/PortalShortcutClient.h"

#include "platform/linux/BusConnector.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/ShortcutKeyStates.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPortal, "tallowick.keys.portal", QtInfoMsg)

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// The one session token of the program's life.
const QString sessionToken = QStringLiteral("tallowick");

// One entry of the portal's shortcut list: an id and a property map, marshalled as a struct.
struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

// Writes the struct layout the portal uses for one shortcut; operator>> below reads the same
// layout from the portal's results.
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
    // The static local makes the registration run once per process, however many clients are
    // built.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    (void)registered;
}

QDBusMessage portalCall(const QString& method)
{
    return QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
}

bool timedOut(const QDBusMessage& reply)
{
    // Both names count as the portal not answering, which call turns into NoAnswer instead of
    // treating it as a refusal.
    return reply.errorName() == QDBusError::errorString(QDBusError::NoReply)
        || reply.errorName() == QDBusError::errorString(QDBusError::Timeout);
}

// The portal's request and session objects of this connection:
// /org/freedesktop/portal/desktop/KIND/SENDER/TOKEN, SENDER being the
// unique name without its colon and with '_' for '.'.
QString objectPathOf(const QDBusConnection& bus, const char* kind, const QString& token)
{
    // Example: the unique name ":1.42" gives "1_42", so the token "tallowick3" becomes
    // /org/freedesktop/portal/desktop/request/1_42/tallowick3.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/%1/%2/%3").arg(QLatin1String(kind), sender, token);
}

QString describe(const HotkeyChord& chord)
{
    return QStringLiteral("Tallowick hotkey %1").arg(QString::fromStdString(preferredTrigger(chord)));
}

} // namespace

PortalShortcutClient::PortalShortcutClient(Listener listener, int answerBoundMs)
    : m_listener(std::move(listener))
    , m_answerBoundMs(answerBoundMs)
    , m_deadline(this) // moves to the client's thread with it
{
    // Needed before any message carries a PortalShortcut list.
    registerTypes();
    m_deadline.setSingleShot(true);
    // One deadline covers whichever reply or Response is awaited; when it fires the pass ends as
    // NoAnswer, and finish unsubscribes, so a later Response is dropped.
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        qCWarning(lcPortal) << "the portal did not answer within" << m_answerBoundMs << "ms";
        finish(BindingReport::Answer::NoAnswer);
    });
}

PortalShortcutClient::~PortalShortcutClient() = default;

void PortalShortcutClient::bind(const std::vector<HotkeyChord>& hotkeys)
{
    // During a running pass only the flag changes; finish sees it and starts a new pass with the
    // latest list.
    m_wanted = hotkeys;
    m_wantedChanged = true;
    if (m_step == Step::Idle)
        next();
}

void PortalShortcutClient::next()
{
    m_wantedChanged = false;
    m_asked = m_wanted;
    // Each pass starts a fresh report with one entry per asked hotkey, in order, so report indices
    // match m_asked.
    m_report = BindingReport {};
    m_report.desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    // A second hotkey of the same combination is dead anyway: the first
    // has the shortcut.
    m_indexOfId.clear();
    for (std::size_t index = 0; index < m_asked.size(); ++index) {
        const HotkeyChord& chord = m_asked[index];
        const bool keyed = !chord.character.empty();
        // A hotkey with no character gets an entry with an empty wanted trigger and no id;
        // allBound counts it as satisfied.
        m_report.shortcuts.push_back({ keyed ? preferredTrigger(chord) : std::string(), {} });
        const QString id = keyed ? QString::fromStdString(shortcutId(chord)) : QString();
        // Example: if hotkeys 0 and 2 share an id, the id maps to 0, and hotkey 2 keeps its report
        // entry but is never sent or activated.
        if (keyed && !m_indexOfId.contains(id))
            m_indexOfId.insert(id, static_cast<int>(index));
    }
    // A bus from an earlier pass is reused; only the first pass connects.
    if (m_bus) {
        checkVersion();
        return;
    }
    m_step = Step::Connecting;
    if (!m_connector)
        m_connector = std::make_unique<BusConnector>(BusConnector::Bus::Session);
    m_connector->withBus([this](std::optional<QDBusConnection> bus) { connected(std::move(bus)); });
}

void PortalShortcutClient::connected(std::optional<QDBusConnection> bus)
{
    if (!bus) {
        finish(BindingReport::Answer::NoService);
        return;
    }
    m_bus = std::move(bus);
    // Subscribed for all of the portal's sessions; indexOf keeps only signals of the current
    // session.
    const bool activations = m_bus->connect(portalService, portalPath, shortcutsInterface,
        QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    const bool deactivations = m_bus->connect(portalService, portalPath, shortcutsInterface,
        QStringLiteral("Deactivated"), this, SLOT(onDeactivated(QDBusMessage)));
    if (!activations || !deactivations)
        qCWarning(lcPortal) << "cannot follow the portal's shortcut activations";
    // Newer frontends want to know which installed program asks; older
    // ones do not know the call.
    QDBusMessage registration = QDBusMessage::createMethodCall(portalService, portalPath,
        QStringLiteral("org.freedesktop.host.portal.Registry"), QStringLiteral("Register"));
    registration << QStringLiteral("tallowick") << QVariantMap();
    // The reply is not awaited, so a frontend that lacks the call does no harm.
    m_bus->asyncCall(registration);
    checkVersion();
}

void PortalShortcutClient::checkVersion()
{
    // The version is checked once in the client's life; later passes go straight to closing the
    // old session.
    if (m_portalChecked) {
        closeSession();
        return;
    }
    m_step = Step::Version;
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    call(get, [this](const QDBusMessage& reply) {
        // An error reply, a missing value or a non-numeric one all give 0, which ends the pass as
        // NoService.
        const uint version = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            ? reply.arguments().first().value<QDBusVariant>().variant().toUInt()
            : 0;
        if (version < 1) {
            qCInfo(lcPortal) << "no global shortcuts portal:" << reply.errorMessage();
            finish(BindingReport::Answer::NoService);
            return;
        }
        qCDebug(lcPortal) << "global shortcuts portal version" << version;
        m_portalChecked = true;
        closeSession();
    });
}

void PortalShortcutClient::closeSession()
{
    if (!m_sessionMayBeOpen) {
        createSession();
        return;
    }
    m_step = Step::Closing;
    // The closed session's shortcuts send no more deactivations.
    if (m_listener.releasedAll)
        m_listener.releasedAll();
    const QString path
        = m_sessionPath.isEmpty() ? objectPathOf(*m_bus, "session", sessionToken) : m_sessionPath;
    m_sessionPath.clear();
    // A session that is not there (one whose opening was not answered may
    // not be) answers with an error: either way it is gone.
    call(QDBusMessage::createMethodCall(portalService, path, sessionInterface, QStringLiteral("Close")),
        [this](const QDBusMessage&) {
            // Success and error are both taken as closed; a timeout instead ends the pass in call
            // and leaves the flag set, so the next pass tries closing again.
            m_sessionMayBeOpen = false;
            createSession();
        });
}

void PortalShortcutClient::createSession()
{
    m_step = Step::Creating;
    // Set before asking, so that a session whose creation goes unanswered is still closed on the
    // next pass.
    m_sessionMayBeOpen = true;
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), sessionToken);
    options.insert(QStringLiteral("shortcuts"), shortcutList());
    request(QStringLiteral("CreateSession"), {}, options, [this](uint code, const QVariantMap& results) {
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        // The handle may arrive as an object path or as a plain string.
        m_sessionPath = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                             : handle.toString();
        if (code != 0 || m_sessionPath.isEmpty()) {
            qCWarning(lcPortal) << "the portal made no session, answer" << code;
            m_sessionMayBeOpen = false;
            m_sessionPath.clear();
            // The pass still ends as Bound; the report's empty bound triggers show that nothing
            // was bound.
            finish(BindingReport::Answer::Bound);
            return;
        }
        // Plasma 5.27 answers with the shortcuts it bound from the options.
        noteBound(results, false);
        // When the creation already bound every keyed hotkey, BindShortcuts is skipped.
        if (allBound())
            finish(BindingReport::Answer::Bound);
        else
            bindShortcuts();
    });
}

void PortalShortcutClient::bindShortcuts()
{
    m_step = Step::Binding;
    // The arguments are the session handle, the shortcut list and an empty parent window, followed
    // by the options that request adds.
    request(QStringLiteral("BindShortcuts"),
        { QVariant::fromValue(QDBusObjectPath(m_sessionPath)), shortcutList(), QString() }, {},
        [this](uint code, const QVariantMap& results) {
            if (code == 0)
                noteBound(results, true);
            else
                qCWarning(lcPortal) << "the portal bound no shortcuts, answer" << code;
            // A refused bind still ends as Bound, keeping whatever the creation bound.
            finish(BindingReport::Answer::Bound);
        });
}

void PortalShortcutClient::finish(BindingReport::Answer answer)
{
    stopWaiting();
    m_step = Step::Idle;
    m_report.answer = answer;
    // Any answer but Bound clears all bound triggers, so nothing from a partial pass is reported.
    if (answer != BindingReport::Answer::Bound)
        for (ShortcutBinding& binding : m_report.shortcuts)
            binding.bound.clear();
    if (m_listener.bound)
        m_listener.bound(m_report);
    // Restarting only after the listener has the report means every pass is reported.
    if (m_wantedChanged)
        next();
}

void PortalShortcutClient::call(QDBusMessage message, std::function<void(const QDBusMessage& reply)> onReply)
{
    // Each call gets a new number, and only the reply of the latest call is acted on.
    const int number = ++m_calls;
    m_deadline.start(m_answerBoundMs);
    SendDBusCall(*m_bus, message, m_answerBoundMs,
        [self = QPointer<PortalShortcutClient>(this), number, onReply = std::move(onReply)](
            const QDBusMessage& reply) {
            // The QPointer catches a deleted client; Idle means finish has already run, for
            // instance from the deadline.
            if (!self || self->m_calls != number || self->m_step == Step::Idle)
                return; // given up on, or superseded
            // A bus-level timeout ends the pass as NoAnswer even if the timer has not fired yet.
            if (timedOut(reply)) {
                self->finish(BindingReport::Answer::NoAnswer);
                return;
            }
            // Stopped before onReply, which may arm the deadline again.
            self->m_deadline.stop();
            onReply(reply);
        });
}

void PortalShortcutClient::request(const QString& method, QList<QVariant> arguments, QVariantMap options,
    std::function<void(uint code, const QVariantMap& results)> onResponse)
{
    // Drops any earlier request's subscription and handler before setting up this one.
    stopWaiting();
    // Uses the number call will give this message, so each request path is new; after three calls
    // the token is "tallowick4".
    const QString token = QStringLiteral("tallowick%1").arg(m_calls + 1);
    options.insert(QStringLiteral("handle_token"), token);
    // Subscribed before the call, as the Response may follow its reply at once.
    m_requestPath = objectPathOf(*m_bus, "request", token);
    m_onResponse = std::move(onResponse);
    m_bus->connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
        SLOT(onResponse(QDBusMessage)));
    QDBusMessage message = portalCall(method);
    arguments.append(options);
    message.setArguments(arguments);
    call(message, [this, method](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage) {
            qCWarning(lcPortal) << method << "failed:" << reply.errorMessage();
            // A failed CreateSession opened nothing, so the flag is cleared; a failure at another
            // step keeps it as it was.
            m_sessionMayBeOpen = m_step != Step::Creating && m_sessionMayBeOpen;
            finish(BindingReport::Answer::Bound);
            return;
        }
        // The Response is still to come, within the deadline.
        m_deadline.start(m_answerBoundMs);
    });
}

void PortalShortcutClient::onResponse(const QDBusMessage& response)
{
    // Only the awaited request's Response counts; once handled or given up the handler is empty,
    // so a repeat is ignored.
    if (response.path() != m_requestPath || !m_onResponse)
        return;
    const QList<QVariant> arguments = response.arguments();
    const uint code = arguments.value(0).toUInt();
    const QVariantMap results = qdbus_cast<QVariantMap>(arguments.value(1));
    // Taken out first because stopWaiting clears it, and the handler may start the next request,
    // which sets a new one.
    auto onResponse = std::move(m_onResponse);
    stopWaiting();
    onResponse(code, results);
}

void PortalShortcutClient::stopWaiting()
{
    m_deadline.stop();
    m_onResponse = nullptr;
    if (!m_requestPath.isEmpty() && m_bus)
        m_bus->disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
            SLOT(onResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalShortcutClient::noteBound(const QVariantMap& results, bool emptyMeansAsked)
{
    // A missing "shortcuts" entry gives an empty list, so nothing is noted.
    const auto shortcuts = qdbus_cast<QList<PortalShortcut>>(results.value(QStringLiteral("shortcuts")));
    for (const PortalShortcut& shortcut : shortcuts) {
        const int index = m_indexOfId.value(shortcut.id, -1);
        // Ids the program did not ask for are ignored.
        if (index < 0)
            continue;
        ShortcutBinding& binding = m_report.shortcuts[std::size_t(index)];
        const QString trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
        // After BindShortcuts a shortcut without a trigger description is taken as bound to the
        // trigger that was asked for.
        if (!trigger.isEmpty())
            binding.bound = trigger.toStdString();
        else if (emptyMeansAsked)
            binding.bound = binding.wanted;
    }
}

bool PortalShortcutClient::allBound() const
{
    return std::all_of(m_report.shortcuts.begin(), m_report.shortcuts.end(),
        [](const ShortcutBinding& binding) { return binding.wanted.empty() || !binding.bound.empty(); });
}

QVariant PortalShortcutClient::shortcutList() const
{
    QList<PortalShortcut> shortcuts;
    for (std::size_t index = 0; index < m_asked.size(); ++index) {
        const HotkeyChord& chord = m_asked[index];
        const QString id = QString::fromStdString(shortcutId(chord));
        // Skips hotkeys without a character and duplicate ids, sending each id only for the index
        // m_indexOfId holds.
        if (chord.character.empty() || m_indexOfId.value(id) != static_cast<int>(index))
            continue;
        QVariantMap properties;
        properties.insert(QStringLiteral("description"), describe(chord));
        properties.insert(
            QStringLiteral("preferred_trigger"), QString::fromStdString(preferredTrigger(chord)));
        shortcuts.append(PortalShortcut { id, properties });
    }
    return QVariant::fromValue(shortcuts);
}

int PortalShortcutClient::indexOf(const QDBusMessage& signal) const
{
    const QList<QVariant> arguments = signal.arguments();
    // Malformed signals and those of another or closed session give -1.
    if (arguments.size() < 2 || m_sessionPath.isEmpty()
        || arguments[0].value<QDBusObjectPath>().path() != m_sessionPath)
        return -1;
    return m_indexOfId.value(arguments[1].toString(), -1);
}

void PortalShortcutClient::onActivated(const QDBusMessage& signal)
{
    const int index = indexOf(signal);
    qCDebug(lcPortal) << "activated" << signal.arguments().value(1).toString() << index;
    // The listener gets the index and the chord as asked in this pass.
    if (index >= 0 && m_listener.activated)
        m_listener.activated(index, m_asked[std::size_t(index)]);
}

void PortalShortcutClient::onDeactivated(const QDBusMessage& signal)
{
    const int index = indexOf(signal);
    qCDebug(lcPortal) << "deactivated" << signal.arguments().value(1).toString() << index;
    if (index >= 0 && m_listener.deactivated)
        m_listener.deactivated(index);
}
