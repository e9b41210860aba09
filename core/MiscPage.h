#pragma once

#include "core/Page.h"

#include <array>

class CommandButton;
class QLabel;
class QRadioButton;
struct SettingsPages;
class TextBox;

// The Miscellaneous page: the video CD player choice and the defaults.
class MiscPage final : public Page
{
public:
    explicit MiscPage(QWidget* parent);
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);

    QLabel* picPlayer = nullptr;
    std::array<QRadioButton*, 2> optPlayVcd {};
    QLabel* imgPlayer = nullptr;
    TextBox* txtPlayer = nullptr;
    CommandButton* cmdLoadDefaultSettings = nullptr;
    CommandButton* cmdSaveMisc = nullptr;
};
