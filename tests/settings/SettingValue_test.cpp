/*
 * Checks the text parsers behind settings values. ParseNumber reads plain decimals, ParseInt16
 * reads 16-bit integers and rounds halves to even, and ParseSetting accepts only the texts its
 * form allows. The last test walks SettingsLayout and ties each key's default text to whether its
 * form is one that ParseSetting converts.
 */
#include "settings/SettingValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SettingValueTest, Numbers)
{
    // The rows show that surrounding spaces, a single sign, a leading dot and an exponent are
    // accepted. Empty text, trailing characters, a comma decimal, inf, nan, hexadecimal and a
    // doubled sign give nullopt.
    const std::vector<std::pair<std::string, std::optional<double>>> cases {
        { "5", 5 },
        { " 2.5 ", 2.5 },
        { "+3", 3 },
        { "-3", -3 },
        { ".5", 0.5 },
        { "1e1", 10 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "5x", std::nullopt },
        { "1,5", std::nullopt },
        { "inf", std::nullopt },
        { "nan", std::nullopt },
        { "0x10", std::nullopt },
        { "+", std::nullopt },
        { "++1", std::nullopt },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseNumber(text), expected) << text;
}

TEST(SettingValueTest, SixteenBitIntegersRoundHalvesToEven)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. 32767.6 would
    // round to 32768, past the int16 range, so it is refused like 40000.
    const std::vector<std::pair<std::string, std::optional<int16_t>>> cases {
        { "2.5", 2 },
        { "3.5", 4 },
        { "-2.5", -2 },
        { "0.4", 0 },
        { "32767", 32767 },
        { "-32768", -32768 },
        { "32767.6", std::nullopt },
        { "40000", std::nullopt },
        { "x", std::nullopt },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseInt16(text), expected) << text;
}

TEST(SettingValueTest, KeysOfEachForm)
{
    struct Case
    {
        SettingForm form;
        std::string text;
        std::optional<int> expected;
    };
    // CheckBox takes only 0 or 1. OptionFlag takes True or False in any case and with spaces, or a
    // number where 0 is false and -1 is true. ColourPosition takes 0 to 11, TimerOption refuses 3,
    // and Path never yields a value.
    const std::vector<Case> cases {
        { SettingForm::CheckBox, "1", 1 },
        { SettingForm::CheckBox, "0", 0 },
        { SettingForm::CheckBox, "2", std::nullopt },
        { SettingForm::CheckBox, "-1", std::nullopt },
        { SettingForm::CheckBox, "", std::nullopt },
        { SettingForm::OptionFlag, "True", 1 },
        { SettingForm::OptionFlag, "fAlSe", 0 },
        { SettingForm::OptionFlag, " TRUE ", 1 },
        { SettingForm::OptionFlag, "0", 0 },
        { SettingForm::OptionFlag, "-1", 1 },
        { SettingForm::OptionFlag, "yes", std::nullopt },
        { SettingForm::ColourPosition, "0", 0 },
        { SettingForm::ColourPosition, "11", 11 },
        { SettingForm::ColourPosition, "12", std::nullopt },
        { SettingForm::ColourPosition, "-1", std::nullopt },
        { SettingForm::TimerOption, "2", 2 },
        { SettingForm::TimerOption, "3", std::nullopt },
        { SettingForm::Path, "0", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSetting(c.form, c.text), c.expected) << int(c.form) << " " << c.text;
}

TEST(SettingValueTest, EveryConvertedDefaultIsValid)
{
    for (const SettingKey& entry : SettingsLayout) {
        // Only these four forms produce a number, so every other form, Path among them, must give
        // nullopt even for its own default text.
        const bool converted = entry.form == SettingForm::CheckBox || entry.form == SettingForm::OptionFlag
            || entry.form == SettingForm::ColourPosition || entry.form == SettingForm::TimerOption;
        EXPECT_EQ(ParseSetting(entry.form, entry.defaultText).has_value(), converted)
            << entry.section << " " << entry.key;
    }
}

} // namespace
