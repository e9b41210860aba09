#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QCheckBox;
class QLabel;
class TextBox;

// The Compact Disk page: the drive found at load, the three CD hotkeys and
// auto-play.
class CDPage final : public Page
{
public:
    explicit CDPage(QWidget* parent);
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    std::string shown() override;

    std::array<QLabel*, 2> imgCDDrive {}; // the drive, the no-drive cross over it
    QLabel* lblCDDrive = nullptr;
    std::array<TextBox*, 3> txtCDDrive {};
    QCheckBox* chkAutoPlay = nullptr;
    CommandButton* cmdSaveCDSettings = nullptr;
};
