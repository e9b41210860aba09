#pragma once

#include "platform/KeyStateSource.h"
#include "platform/linux/ShortcutKeyStates.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <vector>

class PortalShortcutClient;

// The hotkeys as shortcuts of the desktop's global-shortcuts portal: one
// shortcut per registered hotkey, its preferred trigger made from the
// hotkey, bound anew whenever the hotkeys change. The conversation with the
// portal runs on a thread of its own (PortalShortcutClient), so the window
// never waits for the desktop; its activations and deactivations become
// key-state words here (ShortcutKeyStates). The desktop may bind other
// triggers or none, or not answer; the listener hears what it bound.
// Nothing is polled: the source waits for the portal's signals.
class PortalShortcutSource final : public QObject, public KeyStateSource
{
    Q_OBJECT

public:
    // Each answer of the portal is awaited at most this long.
    static constexpr int AnswerBoundMs = 5000;

    explicit PortalShortcutSource(int answerBoundMs = AnswerBoundMs);
    ~PortalShortcutSource() override;

    std::int16_t GetAsyncKeyState(int virtualKey) override;
    bool applyKeyEvents() override;
    void setKeyEventListener(std::function<void()> listener) override;
    void setHotkeys(const std::vector<HotkeyChord>& hotkeys) override;
    bool bindsShortcuts() const override { return true; }
    void setBindingListener(std::function<void(const BindingReport&)> listener) override;

private:
    void bind();
    void activated(int index, const HotkeyChord& chord);
    void deactivated(int index);

    QThread m_thread;
    PortalShortcutClient* m_client; // lives on m_thread
    QTimer m_bindSoon;
    std::vector<HotkeyChord> m_hotkeys;
    QElapsedTimer m_clock;
    std::function<void()> m_listener;
    std::function<void(const BindingReport&)> m_bindingListener;
    ShortcutKeyStates m_states;
};
