#pragma once

#include "core/pages/Page.h"

class AppListModel;
class CommandButton;
class ProgramIcons;
class QComboBox;
class QLabel;
class TextBox;

// The App Shortcuts page: the application list in its combo box, the
// selected application's path, hotkey and icon, and the list commands.
class AppsPage final : public Page
{
public:
    AppsPage(QWidget* parent, ProgramIcons& icons);
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    std::string shown() override;

    QLabel* picAppIcon = nullptr;
    QComboBox* comboApp = nullptr;
    TextBox* txtAppPath = nullptr;
    TextBox* txtAppKey = nullptr;
    CommandButton* cmdAppAddNew = nullptr;
    CommandButton* cmdAppEdit = nullptr;
    CommandButton* cmdAppRemove = nullptr;
    CommandButton* cmdAppSearch = nullptr;

private:
    ProgramIcons& m_icons;
    AppListModel* m_model = nullptr;
};
