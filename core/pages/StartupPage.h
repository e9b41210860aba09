#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QCheckBox;
class QLabel;
class QRadioButton;

// The Startup page: the start at login and what a start does with the
// window.
class StartupPage final : public Page
{
public:
    explicit StartupPage(QWidget* parent);
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    std::string shown() override;

    QCheckBox* chkStartupAuto = nullptr;
    std::array<QRadioButton*, 2> optStartup {};
    QLabel* Image2 = nullptr;
    CommandButton* cmdStartupSave = nullptr;
};
