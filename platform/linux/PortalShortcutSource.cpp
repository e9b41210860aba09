/*
 * Bridges the key-state interface to the portal client. The client lives on its own thread, and
 * each of its listener functions posts the event back to this object's thread. There,
 * ShortcutKeyStates turns activations and deactivations into key-state words, and the key-event
 * listener is told. Hotkey changes are gathered by a zero-delay single-shot timer, then handed to
 * the client's thread as one copy of the list.
 */
#include "platform/linux/PortalShortcutSource.h"

#include "platform/linux/PortalShortcutClient.h"

namespace {

// Runs work on the thread of context.
template <typename Work> void post(QObject* context, Work work)
{
    // A queued invocation runs work later in the event loop of context's thread, so the shown
    // listener functions only touch m_states and the listeners on this object's thread.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

} // namespace

PortalShortcutSource::PortalShortcutSource(int answerBoundMs)
{
    m_clock.start();
    PortalShortcutClient::Listener listener;
    listener.bound = [this](const BindingReport& report) {
        // The report is captured by value, so it outlives the client's call that delivered it.
        post(this, [this, report] {
            if (m_bindingListener)
                m_bindingListener(report);
        });
    };
    listener.activated = [this](int index, const HotkeyChord& chord) {
        post(this, [this, index, chord] { activated(index, chord); });
    };
    listener.deactivated = [this](int index) { post(this, [this, index] { deactivated(index); }); };
    listener.releasedAll = [this] {
        post(this, [this] {
            // A release of everything clears all hotkey states at once, then reports the words
            // once.
            m_states.deactivateAll();
            m_states.words().report(m_listener);
        });
    };
    m_client = new PortalShortcutClient(std::move(listener), answerBoundMs);
    // The client is made without a parent so it can move; it moves before the thread starts, and
    // deleteLater on finished deletes it on that thread.
    m_client->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_client, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("portal shortcuts"));
    m_thread.start();
    m_bindSoon.setSingleShot(true);
    connect(&m_bindSoon, &QTimer::timeout, this, &PortalShortcutSource::bind);
}

PortalShortcutSource::~PortalShortcutSource()
{
    // The client waits for nothing, so its thread ends at once; what it
    // posts meanwhile is dropped with this object.
    m_thread.quit();
    m_thread.wait();
}

void PortalShortcutSource::setHotkeys(const std::vector<HotkeyChord>& hotkeys)
{
    // The settings load registers one hotkey after another: one binding
    // for them all.
    m_hotkeys = hotkeys;
    // Restarting a zero-delay timer merges calls made in one event-loop turn: three setHotkeys
    // calls in a row give one bind with the last list.
    m_bindSoon.start(0);
}

void PortalShortcutSource::bind()
{
    // The lambda copies m_hotkeys, so a later setHotkeys on this thread cannot change the list the
    // client's thread reads.
    post(m_client, [client = m_client, hotkeys = m_hotkeys] { client->bind(hotkeys); });
}

void PortalShortcutSource::setBindingListener(std::function<void(const BindingReport&)> listener)
{
    m_bindingListener = std::move(listener);
}

void PortalShortcutSource::activated(int index, const HotkeyChord& chord)
{
    // Activation times are milliseconds since construction, from m_clock.
    m_states.activated(index, chord, static_cast<std::uint64_t>(m_clock.elapsed()));
    m_states.words().report(m_listener);
}

void PortalShortcutSource::deactivated(int index)
{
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
