#pragma once

#include "platform/KeyStateSource.h"

#include <functional>
#include <memory>

// A source that binds shortcuts with the desktop, until a binding comes
// back with none of the hotkeys bound, or the desktop turns out to have no
// such service or leaves a binding unanswered: from then on the fallback serves the
// keys (the binding source still hears of new hotkeys, and its reports still
// reach the listener). Without a fallback the binding source stays.
class BoundOrFallbackKeySource final : public KeyStateSource
{
public:
    using MakeFallback = std::function<std::unique_ptr<KeyStateSource>()>;

    BoundOrFallbackKeySource(std::unique_ptr<KeyStateSource> binding, MakeFallback fallback);

    bool fellBack() const { return m_fallback != nullptr; }

    std::int16_t GetAsyncKeyState(int virtualKey) override;
    void setKeyEventListener(std::function<void()> listener) override;
    bool applyKeyEvents() override;
    void setHotkeys(const std::vector<HotkeyChord>& hotkeys) override;
    bool bindsShortcuts() const override { return true; }
    void setBindingListener(std::function<void(const BindingReport&)> listener) override;

private:
    void bindingReported(const BindingReport& report);
    KeyStateSource& active() { return m_fallback ? *m_fallback : *m_binding; }

    std::unique_ptr<KeyStateSource> m_binding;
    MakeFallback m_makeFallback;
    std::unique_ptr<KeyStateSource> m_fallback;
    std::function<void()> m_keyListener;
    std::function<void(const BindingReport&)> m_bindingListener;
};

// True when the desktop offers no binding or did not answer, or when the
// report wants some hotkey bound and the desktop bound none.
bool boundNone(const BindingReport& report);
