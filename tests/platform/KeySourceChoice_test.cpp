#include "platform/KeySourceChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A source that only says which candidate made it.
class NamedSource final : public KeyStateSource
{
public:
    explicit NamedSource(std::string name)
        : m_name(std::move(name))
    {
    }
    std::int16_t GetAsyncKeyState(int) override { return 0; }
    void setKeyEventListener(std::function<void()>) override { }
    bool applyKeyEvents() override { return false; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

struct ChoiceCase
{
    const char* name;
    bool wayland;
    bool inputReadable;
    bool portalBinds;
    bool xRecordWorks;
    KeySourceKind kind;
    std::string source; // the candidate chosen, empty for none
    std::vector<std::string> tried;
};

class KeySourceChoiceTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(KeySourceChoiceTest, TakesTheFirstSourceThatServesTheSession)
{
    const ChoiceCase& c = GetParam();
    std::vector<std::string> tried;
    auto candidate = [&tried](std::string name, bool serves) {
        return [&tried, name, serves]() -> std::unique_ptr<KeyStateSource> {
            tried.push_back(name);
            return serves ? std::make_unique<NamedSource>(name) : nullptr;
        };
    };
    const ChosenKeySource chosen = chooseKeySource(c.wayland,
        { candidate("input", c.inputReadable), candidate("portal", c.portalBinds),
            candidate("record", c.xRecordWorks) });
    EXPECT_EQ(chosen.kind, c.kind);
    ASSERT_NE(chosen.source, nullptr);
    const auto* named = dynamic_cast<NamedSource*>(chosen.source.get());
    EXPECT_EQ(named ? named->name() : std::string(), c.source);
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(chosen.source->GetAsyncKeyState('Q'), 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, KeySourceChoiceTest,
    testing::Values(
        ChoiceCase { "X11SessionUsesXRecordOnly", false, true, true, true, KeySourceKind::XRecord, "record",
            { "record" } },
        ChoiceCase { "X11SessionWithoutRecordHasNone", false, true, true, false, KeySourceKind::None, "",
            { "record" } },
        ChoiceCase { "WaylandWithAReadableKeyboard", true, true, true, true, KeySourceKind::InputDevices, "input",
            { "input" } },
        ChoiceCase { "WaylandWithThePortal", true, false, true, true, KeySourceKind::Portal, "portal",
            { "input", "portal" } },
        ChoiceCase { "WaylandFallsBackToXRecord", true, false, false, true, KeySourceKind::XWaylandOnly,
            "record", { "input", "portal", "record" } },
        ChoiceCase { "WaylandWithNothing", true, false, false, false, KeySourceKind::None, "",
            { "input", "portal", "record" } }),
    [](const testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.name); });

TEST(KeySourceChoice, AMissingCandidateIsSkipped)
{
    const ChosenKeySource chosen = chooseKeySource(true, {});
    EXPECT_EQ(chosen.kind, KeySourceKind::None);
    ASSERT_NE(chosen.source, nullptr);
    EXPECT_FALSE(chosen.source->applyKeyEvents());
}

TEST(KeySourceChoice, WaylandSessionByTypeOrDisplay)
{
    EXPECT_TRUE(isWaylandSession("wayland", nullptr));
    EXPECT_TRUE(isWaylandSession(nullptr, "wayland-0"));
    EXPECT_TRUE(isWaylandSession("x11", "wayland-1"));
    EXPECT_FALSE(isWaylandSession("x11", nullptr));
    EXPECT_FALSE(isWaylandSession("tty", ""));
    EXPECT_FALSE(isWaylandSession(nullptr, nullptr));
}

} // namespace
