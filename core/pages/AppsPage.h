#pragma once

#include "core/pages/Page.h"

class CommandButton;
class ProgramIcons;
class QComboBox;
class QLabel;
struct PageCommands;
struct SettingsPages;
class TextBox;

// The App Shortcuts page: the application list in its combo box, the
// selected application's path, hotkey and icon, and the list commands.
class AppsPage final : public Page
{
public:
    explicit AppsPage(QWidget* parent);
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models, ProgramIcons& icons);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    QLabel* picAppIcon = nullptr;
    QComboBox* comboApp = nullptr;
    TextBox* txtAppPath = nullptr;
    TextBox* txtAppKey = nullptr;
    CommandButton* cmdAppAddNew = nullptr;
    CommandButton* cmdAppEdit = nullptr;
    CommandButton* cmdAppRemove = nullptr;
    CommandButton* cmdAppSearch = nullptr;
};
