#pragma once

#include "core/pages/Page.h"

#include <array>
#include <memory>

class CommandButton;
class QComboBox;
class QLabel;
struct PageCommands;
struct SettingsPages;
class TextBox;
class VolumeColourLists;

// The Volume Control page: the two volume hotkeys, the step and the colours
// of the volume bars.
class VolumePage final : public Page
{
public:
    explicit VolumePage(QWidget* parent);
    ~VolumePage() override;
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    std::array<TextBox*, 3> txtVolume {}; // increase, decrease hotkeys; the step
    std::array<QComboBox*, 2> comboColors {};
    std::array<QLabel*, 2> lblVolumeColor {};
    CommandButton* cmdSaveVolumeSettings = nullptr;

private:
    std::unique_ptr<VolumeColourLists> m_colours;
};
