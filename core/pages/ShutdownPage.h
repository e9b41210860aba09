#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QCheckBox;
class QLabel;
struct PageCommands;
struct SettingsPages;
class TextBox;

// The Shutdown page: the four power hotkeys and the warning window's box.
class ShutdownPage final : public Page
{
public:
    explicit ShutdownPage(QWidget* parent);
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    std::array<QLabel*, 4> imgShutdown {};
    std::array<TextBox*, 4> txtShutdown {};
    QCheckBox* chkShutdownWarn = nullptr;
    CommandButton* cmdShutdown = nullptr;
};
