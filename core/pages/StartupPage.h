#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QCheckBox;
class QLabel;
class QRadioButton;
struct PageCommands;
struct SettingsPages;

// The Startup page: the start at login and what a start does with the
// window.
class StartupPage final : public Page
{
public:
    explicit StartupPage(QWidget* parent);
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    QCheckBox* chkStartupAuto = nullptr;
    std::array<QRadioButton*, 2> optStartup {};
    QLabel* Image2 = nullptr;
    CommandButton* cmdStartupSave = nullptr;
};
