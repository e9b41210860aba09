#pragma once

#include "platform/KeyStateSource.h"
#include "platform/linux/ShortcutKeyStates.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <vector>

// The hotkeys as shortcuts of the desktop's global-shortcuts portal
// (org.freedesktop.portal.GlobalShortcuts on the session bus): one shortcut
// per registered hotkey, its preferred trigger made from the hotkey, bound
// anew in a new session whenever the hotkeys change. The desktop's
// activations and deactivations become key-state words (ShortcutKeyStates).
// The desktop may bind other triggers or none; the listener hears what it
// bound. Nothing is polled: the source waits for the portal's signals.
class PortalShortcutSource final : public QObject, public KeyStateSource
{
    Q_OBJECT

public:
    explicit PortalShortcutSource(QDBusConnection bus);

    // True when the session bus has a portal that offers global shortcuts.
    static bool available(QDBusConnection bus);

    std::int16_t GetAsyncKeyState(int virtualKey) override;
    bool applyKeyEvents() override;
    void setKeyEventListener(std::function<void()> listener) override;
    void setHotkeys(const std::vector<HotkeyChord>& hotkeys) override;
    bool bindsShortcuts() const override { return true; }
    void setBindingListener(std::function<void(const BindingReport&)> listener) override;

private slots:
    void onSessionCreated(uint response, const QVariantMap& results);
    void onShortcutsBound(uint response, const QVariantMap& results);
    // Activated and Deactivated (o session, s id, t timestamp, a{sv} options).
    void onActivated(const QDBusMessage& signal);
    void onDeactivated(const QDBusMessage& signal);

private:
    void bind();
    void closeSession();
    // Calls a portal method whose answer comes as a Response signal on a
    // request object; the slot is connected before the call.
    bool request(const QString& method, QList<QVariant> arguments, QVariantMap options, const char* slot);
    int indexOf(const QDBusObjectPath& session, const QString& id) const;
    int indexOf(const QDBusMessage& signal) const;
    void report();

    QDBusConnection m_bus;
    QTimer m_bindSoon;
    std::vector<HotkeyChord> m_hotkeys; // as registered
    std::vector<HotkeyChord> m_bound; // as given to the session being bound or bound
    QString m_session;
    QString m_requestPath;
    bool m_binding = false;
    int m_tokens = 0;
    std::function<void()> m_listener;
    std::function<void(const BindingReport&)> m_bindingListener;
    ShortcutKeyStates m_states;
};
