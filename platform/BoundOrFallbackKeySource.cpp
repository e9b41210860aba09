/*
 * Wraps a desktop-binding key source and, once a binding report shows nothing usable, builds a
 * fallback source and moves key queries and the key listener to it. Every key call goes through
 * active(), which picks the fallback when one exists. Hotkeys always go to the binding source, and
 * its reports always reach the listener.
 */
#include "platform/BoundOrFallbackKeySource.h"

#include <algorithm>

bool boundNone(const BindingReport& report)
{
    const auto& shortcuts = report.shortcuts;
    const bool wantsSome = std::any_of(shortcuts.begin(), shortcuts.end(),
        [](const ShortcutBinding& binding) { return !binding.wanted.empty(); });
    const bool boundSome = std::any_of(shortcuts.begin(), shortcuts.end(),
        [](const ShortcutBinding& binding) { return !binding.bound.empty(); });
    // For example, a Bound report wanting "Ctrl+A" with an empty bound gives true; a Bound report
    // whose wanted fields are all empty gives false, since nothing was asked.
    return report.answer != BindingReport::Answer::Bound || (wantsSome && !boundSome);
}

BoundOrFallbackKeySource::BoundOrFallbackKeySource(
    std::unique_ptr<KeyStateSource> binding, MakeFallback fallback)
    : m_binding(std::move(binding))
    , m_makeFallback(std::move(fallback))
{
    m_binding->setBindingListener([this](const BindingReport& report) { bindingReported(report); });
}

void BoundOrFallbackKeySource::bindingReported(const BindingReport& report)
{
    // A fallback is made at most once. If the maker is empty or returns nullptr, m_fallback stays
    // null, so each later report that binds none tries again.
    if (!m_fallback && m_makeFallback && boundNone(report)) {
        m_fallback = m_makeFallback();
        if (m_fallback) {
            // The binding source stops waking the tick, so only the fallback's events call the
            // listener.
            m_binding->setKeyEventListener({});
            m_fallback->setKeyEventListener(m_keyListener);
        }
    }
    if (m_bindingListener)
        m_bindingListener(report);
}

std::int16_t BoundOrFallbackKeySource::GetAsyncKeyState(int virtualKey)
{
    return active().GetAsyncKeyState(virtualKey);
}

void BoundOrFallbackKeySource::setKeyEventListener(std::function<void()> listener)
{
    // The copy lets a fallback made later get the same listener.
    m_keyListener = listener;
    active().setKeyEventListener(std::move(listener));
}

bool BoundOrFallbackKeySource::applyKeyEvents()
{
    return active().applyKeyEvents();
}

void BoundOrFallbackKeySource::setHotkeys(const std::vector<HotkeyChord>& hotkeys)
{
    // This goes to the binding source even after falling back, so its reports keep coming.
    m_binding->setHotkeys(hotkeys);
}

void BoundOrFallbackKeySource::setBindingListener(std::function<void(const BindingReport&)> listener)
{
    m_bindingListener = std::move(listener);
}
