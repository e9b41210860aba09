#pragma once

#include "settings/SettingsLayout.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Conversions of the settings file's texts. None of them depends on the
// locale: the file always uses a decimal point.

// A decimal number, with blanks around it and an optional sign; nothing
// for an empty or non-numeric text, or for infinity and NaN.
std::optional<double> ParseNumber(std::string_view text);

// A number rounded to the nearest integer, halves to even; nothing when
// it does not fit 16 bits.
std::optional<int16_t> ParseInt16(std::string_view text);

// "True" or "False" in any letter case, or a number (0 is false).
std::optional<bool> ParseFlag(std::string_view text);

// The value of a check box, option flag (1 or 0), colour position or timer
// option key; nothing when the text is not a valid value of that form.
std::optional<int> ParseSetting(SettingForm form, std::string_view text);
