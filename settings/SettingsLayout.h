#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What a key of the settings file holds, and so how the loader takes it.
enum class SettingForm {
    HotkeyText, // text, registered with the hotkey watcher
    CheckBox, // "0" clear or "1" ticked
    OptionFlag, // "True"/"False" in any case, or a number (0 false)
    VolumeStep, // text, converted when a volume hotkey is pressed
    ColourPosition, // position 0 to 11 in the colour list
    TimerOption, // 0 shut down, 1 reboot, 2 open an application
    TimeOfDay, // hhmmss
    Path, // a file path or a placeholder text
};

namespace Section {
inline constexpr std::string_view VolumeControl = "VolumeControl";
inline constexpr std::string_view Shutdown = "Shutdown";
inline constexpr std::string_view CD = "CD";
inline constexpr std::string_view Timer = "Timer";
inline constexpr std::string_view Startup = "Startup";
inline constexpr std::string_view Misc = "Misc";
inline constexpr std::string_view App = "App";
}

struct SettingKey
{
    std::string_view section;
    int16_t key;
    SettingForm form;
    std::string_view defaultText;
};

// Every fixed key of the settings file with its form and default, in the
// order the defaults are written; that order also gives a new file its
// order of sections. The App section has no fixed keys.
inline constexpr std::array<SettingKey, 21> SettingsLayout { {
    { Section::VolumeControl, 0, SettingForm::HotkeyText, "Win + 2" },
    { Section::VolumeControl, 1, SettingForm::HotkeyText, "Win + 1" },
    { Section::VolumeControl, 2, SettingForm::VolumeStep, "5" },
    { Section::VolumeControl, 3, SettingForm::ColourPosition, "3" },
    { Section::VolumeControl, 4, SettingForm::ColourPosition, "2" },
    { Section::Shutdown, 0, SettingForm::HotkeyText, "Ctrl + Alt + Z" },
    { Section::Shutdown, 1, SettingForm::HotkeyText, "Ctrl + Alt + X" },
    { Section::Shutdown, 2, SettingForm::HotkeyText, "Ctrl + Alt + L" },
    { Section::Shutdown, 3, SettingForm::HotkeyText, "Ctrl + Alt + C" },
    { Section::Shutdown, 4, SettingForm::CheckBox, "1" },
    { Section::CD, 0, SettingForm::HotkeyText, "Win + A" },
    { Section::CD, 1, SettingForm::HotkeyText, "Win + S" },
    { Section::CD, 2, SettingForm::HotkeyText, "Win + P" },
    { Section::CD, 3, SettingForm::CheckBox, "1" },
    { Section::Timer, 0, SettingForm::TimeOfDay, "000000" },
    { Section::Timer, 1, SettingForm::TimerOption, "2" },
    { Section::Timer, 2, SettingForm::Path, "Click here to selct application" },
    { Section::Startup, 0, SettingForm::CheckBox, "1" },
    { Section::Startup, 1, SettingForm::OptionFlag, "True" },
    { Section::Misc, 0, SettingForm::OptionFlag, "True" },
    { Section::Misc, 1, SettingForm::Path, "Click here to select player" },
} };

// The layout entry of a fixed key; the key must be one of the table's.
const SettingKey& LayoutKey(std::string_view section, int16_t key);
