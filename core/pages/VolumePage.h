#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QComboBox;
class QLabel;
class SoundDevices;
class TextBox;

// The Volume Control page: the two volume hotkeys, the step and the colours
// of the volume bars.
class VolumePage final : public Page
{
public:
    VolumePage(QWidget* parent, const SoundDevices& sound);
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    std::string shown() override;

    std::array<TextBox*, 3> txtVolume {}; // increase, decrease hotkeys; the step
    std::array<QComboBox*, 2> comboColors {};
    std::array<QLabel*, 2> lblVolumeColor {}; // the swatch of each list's colour
    CommandButton* cmdSaveVolumeSettings = nullptr;

private:
    // The swatch beside a colour list shows the list's colour.
    void showSwatch(int index);

    const SoundDevices& m_sound;
};
