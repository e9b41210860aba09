#pragma once

#include "core/pages/Page.h"

#include <array>
#include <memory>

class CommandButton;
class PlayerChoice;
class QLabel;
class QRadioButton;
struct PageCommands;
struct SettingsPages;
class TextBox;

// The Miscellaneous page: the video CD player choice and the defaults.
class MiscPage final : public Page
{
public:
    explicit MiscPage(QWidget* parent);
    ~MiscPage() override;
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    QLabel* picPlayer = nullptr;
    std::array<QRadioButton*, 2> optPlayVcd {};
    QLabel* imgPlayer = nullptr;
    TextBox* txtPlayer = nullptr;
    CommandButton* cmdLoadDefaultSettings = nullptr;
    CommandButton* cmdSaveMisc = nullptr;

private:
    std::unique_ptr<PlayerChoice> m_playerChoice;
};
