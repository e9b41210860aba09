#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QCheckBox;
class QLabel;
struct PageCommands;
struct SettingsPages;
class TextBox;

// The Compact Disk page: the drive found at load, the three CD hotkeys and
// auto-play.
class CDPage final : public Page
{
public:
    explicit CDPage(QWidget* parent);
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    std::array<QLabel*, 2> imgCDDrive {}; // the drive, the no-drive cross over it
    QLabel* lblCDDrive = nullptr;
    std::array<TextBox*, 3> txtCDDrive {};
    QCheckBox* chkAutoPlay = nullptr;
    CommandButton* cmdSaveCDSettings = nullptr;
};
