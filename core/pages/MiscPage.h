/*
 * Declares the Miscellaneous page, with its controls as public pointers that the constructor fills
 * and the PlayerChoice it owns after connectCommands. The destructor is only declared here,
 * because PlayerChoice is forward-declared in this header.
 */
#pragma once

#include "core/pages/Page.h"

#include <array>
#include <memory>

class CommandButton;
class PlayerChoice;
class QLabel;
class QRadioButton;
class TextBox;

// The Miscellaneous page: the video CD player choice and the defaults.
class MiscPage final : public Page
{
public:
    explicit MiscPage(QWidget* parent);
    ~MiscPage() override;
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    std::string shown() override;

    QLabel* picPlayer = nullptr;
    std::array<QRadioButton*, 2> optPlayVcd {};
    QLabel* imgPlayer = nullptr;
    TextBox* txtPlayer = nullptr;
    CommandButton* cmdLoadDefaultSettings = nullptr;
    CommandButton* cmdSaveMisc = nullptr;

private:
    std::unique_ptr<PlayerChoice> m_playerChoice;
};
