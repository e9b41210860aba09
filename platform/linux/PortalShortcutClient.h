#pragma once

#include "platform/KeyStateSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BusConnector;

// The conversation with the desktop's global-shortcuts portal
// (org.freedesktop.portal.GlobalShortcuts on the session bus). It lives on
// a thread of its own and never waits: every call is sent without waiting,
// and each answer, a method's reply or a request's Response signal, has a
// deadline, after which the binding counts as unanswered.
//
// One session token serves the program's life, so the desktop sees the
// same program at every binding (Plasma keeps the keys it gave a token's
// shortcuts, and a new token's shortcuts would find their keys taken): a
// binding closes the session of the last one, if any, and opens the
// session anew under that token. The shortcuts go with CreateSession (where
// Plasma 5.27 binds them, and lists them in its answer) and, when that did
// not bind them all, with BindShortcuts (the interface's own way, which
// Plasma 5.27 answers by opening its shortcut settings), so a desktop that
// binds at CreateSession is not asked again at each start.
class PortalShortcutClient final : public QObject
{
    Q_OBJECT

public:
    struct Listener
    {
        std::function<void(const BindingReport&)> bound;
        std::function<void(int index, const HotkeyChord& chord)> activated;
        std::function<void(int index)> deactivated;
        std::function<void()> releasedAll;
    };

    // The listener's functions run on the client's thread.
    PortalShortcutClient(Listener listener, int answerBoundMs);
    ~PortalShortcutClient() override;

    // Binds these hotkeys (per hotkey index) in place of the last ones; a
    // binding under way finishes first.
    void bind(const std::vector<HotkeyChord>& hotkeys);

private slots:
    void onResponse(const QDBusMessage& response);
    // Activated and Deactivated (o session, s id, t timestamp, a{sv} options).
    void onActivated(const QDBusMessage& signal);
    void onDeactivated(const QDBusMessage& signal);

private:
    enum class Step { Idle, Connecting, Version, Closing, Creating, Binding };

    void next();
    void connected(std::optional<QDBusConnection> bus);
    void checkVersion();
    void closeSession();
    void createSession();
    void bindShortcuts();
    void finish(BindingReport::Answer answer);
    // Sends a portal method call; the reply goes to onReply within the
    // deadline, or the binding ends unanswered.
    void call(QDBusMessage message, std::function<void(const QDBusMessage& reply)> onReply);
    // A method whose result comes as a Response signal on a request object,
    // whose path is made from the handle token; the Response goes to
    // onResponse within the deadline.
    void request(const QString& method, QList<QVariant> arguments, QVariantMap options,
        std::function<void(uint code, const QVariantMap& results)> onResponse);
    void stopWaiting();
    void noteBound(const QVariantMap& results, bool emptyMeansAsked);
    bool allBound() const;
    QVariant shortcutList() const;
    int indexOf(const QDBusMessage& signal) const;

    Listener m_listener;
    int m_answerBoundMs;
    std::unique_ptr<BusConnector> m_connector;
    std::optional<QDBusConnection> m_bus;
    QString m_sessionPath; // where the session lives while open
    bool m_sessionMayBeOpen = false;
    bool m_portalChecked = false;
    std::vector<HotkeyChord> m_wanted; // the latest hotkeys asked for
    bool m_wantedChanged = false;
    std::vector<HotkeyChord> m_asked; // the hotkeys of the session being bound or bound
    QHash<QString, int> m_indexOfId; // their shortcuts: id to hotkey index
    BindingReport m_report; // of the binding under way
    Step m_step = Step::Idle;
    int m_calls = 0; // names request objects and tells stale answers apart
    QString m_requestPath;
    std::function<void(uint, const QVariantMap&)> m_onResponse;
    QTimer m_deadline;
};
