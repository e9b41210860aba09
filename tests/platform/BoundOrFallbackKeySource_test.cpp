/*
 * Tests the key source that serves a binding source for as long as the desktop's report says some
 * hotkey was bound; otherwise it makes a fallback source and moves the key listener to it. Rig
 * gives the composite a BindingSource, whose reports the test sends by calling its stored binding
 * listener, and a factory that counts its calls and can return nullptr. Hotkey tables still go to
 * the binding source after a fallback, and each report reaches the listener set on the composite.
 */
#include "platform/BoundOrFallbackKeySource.h"
#include "platform/fake/ScriptedKeyStateSource.h"

#include <gtest/gtest.h>

namespace {

// A binding source whose reports the test sends.
class BindingSource final : public KeyStateSource
{
public:
    std::int16_t GetAsyncKeyState(int virtualKey) override { return words.GetAsyncKeyState(virtualKey); }
    void setKeyEventListener(std::function<void()> listener) override { keyListener = std::move(listener); }
    bool applyKeyEvents() override { return false; }
    void setHotkeys(const std::vector<HotkeyChord>& hotkeys) override { tables.push_back(hotkeys); }
    void setBindingListener(std::function<void(const BindingReport&)> listener) override
    {
        bindingListener = std::move(listener);
    }

    ScriptedKeyStateSource words;
    std::function<void()> keyListener;
    std::function<void(const BindingReport&)> bindingListener;
    std::vector<std::vector<HotkeyChord>> tables;
};

struct Rig
{
    // Both pointers observe objects owned by source; fallback stays null until the factory returns
    // one.
    BindingSource* binding = nullptr;
    ScriptedKeyStateSource* fallback = nullptr;
    int fallbacksMade = 0;
    std::vector<BindingReport> heard;
    std::unique_ptr<BoundOrFallbackKeySource> source;

    explicit Rig(bool fallbackWorks = true)
    {
        auto made = std::make_unique<BindingSource>();
        binding = made.get();
        source = std::make_unique<BoundOrFallbackKeySource>(
            std::move(made), [this, fallbackWorks]() -> std::unique_ptr<KeyStateSource> {
                ++fallbacksMade;
                // A nullptr return stands for a fallback that cannot be made.
                if (!fallbackWorks)
                    return nullptr;
                auto scripted = std::make_unique<ScriptedKeyStateSource>();
                fallback = scripted.get();
                return scripted;
            });
        source->setBindingListener([this](const BindingReport& report) { heard.push_back(report); });
        // The composite needs a key listener to move over when it falls back.
        source->setKeyEventListener([] {});
    }
};

using Answer = BindingReport::Answer;
// noneBound names no bound key for any of its entries, while oneBound has one entry with a bound
// key.
const BindingReport noneBound { Answer::Bound, { { "LOGO+Q", "" }, { "", "" }, { "CTRL+ALT+Z", "" } }, "" };
const BindingReport oneBound { Answer::Bound, { { "LOGO+Q", "" }, { "CTRL+ALT+Z", "Ctrl+Alt+Z" } }, "" };

TEST(BoundOrFallbackKeySource, ServesTheBindingSourceWhileItBindsSomething)
{
    Rig rig;
    rig.source->setHotkeys({ HotkeyChord { false, false, false, true, "Q" } });
    EXPECT_EQ(rig.binding->tables.size(), 1u);
    rig.binding->bindingListener(oneBound);
    EXPECT_FALSE(rig.source->fellBack());
    EXPECT_EQ(rig.fallbacksMade, 0);
    rig.binding->words.setState('Z', ScriptedKeyStateSource::NewlyPressed);
    // Before any fallback, key states are read from the binding source.
    EXPECT_EQ(rig.source->GetAsyncKeyState('Z'), ScriptedKeyStateSource::NewlyPressed);
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0], oneBound);
}

TEST(BoundOrFallbackKeySource, HandsTheKeysToTheFallbackWhenNothingIsBound)
{
    Rig rig;
    rig.binding->bindingListener(noneBound);
    ASSERT_TRUE(rig.source->fellBack());
    ASSERT_NE(rig.fallback, nullptr);
    EXPECT_TRUE(rig.fallback->hasListener());
    // The listener has moved: the fallback has it and the binding source's is cleared.
    EXPECT_FALSE(rig.binding->keyListener);
    rig.fallback->setState('Q', ScriptedKeyStateSource::NewlyPressed);
    EXPECT_EQ(rig.source->GetAsyncKeyState('Q'), ScriptedKeyStateSource::NewlyPressed);
    EXPECT_EQ(rig.heard.size(), 1u); // the user still hears of it
    // New hotkeys still go to the binding source; the fallback is made once.
    rig.source->setHotkeys({});
    EXPECT_EQ(rig.binding->tables.size(), 1u);
    rig.binding->bindingListener(noneBound);
    // A second none-bound report does not call the factory again.
    EXPECT_EQ(rig.fallbacksMade, 1);
}

TEST(BoundOrFallbackKeySource, AFallbackThatCannotSeeKeysLeavesTheBindingSource)
{
    Rig rig(false);
    rig.binding->bindingListener(noneBound);
    // When the factory fails, the composite stays on the binding source, which keeps its listener.
    EXPECT_FALSE(rig.source->fellBack());
    EXPECT_TRUE(rig.binding->keyListener);
}

TEST(BoundOrFallbackKeySource, FallsBackWhenNothingIsBoundOrTheDesktopCannotBind)
{
    // Each case pairs a report with whether it falls back: an empty report, or one whose only
    // entry is empty, keeps the binding source, while NoService and NoAnswer fall back whatever
    // they list.
    const std::pair<BindingReport, bool> cases[] {
        { noneBound, true },
        { oneBound, false },
        { {}, false },
        { { Answer::Bound, { { "", "" } }, "" }, false },
        { { Answer::NoService, {}, "" }, true },
        { { Answer::NoAnswer, { { "LOGO+Q", "" } }, "KDE" }, true },
    };
    for (const auto& [report, fallsBack] : cases) {
        EXPECT_EQ(boundNone(report), fallsBack);
        Rig rig;
        rig.binding->bindingListener(report);
        EXPECT_EQ(rig.source->fellBack(), fallsBack);
    }
}

} // namespace
