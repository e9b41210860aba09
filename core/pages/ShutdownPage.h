#pragma once

#include "core/pages/Page.h"

#include <array>

class CommandButton;
class QCheckBox;
class QLabel;
class TextBox;

// The Shutdown page: the four power hotkeys and the warning window's box.
class ShutdownPage final : public Page
{
public:
    explicit ShutdownPage(QWidget* parent);
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    std::string shown() override;

    std::array<QLabel*, 4> imgShutdown {};
    std::array<TextBox*, 4> txtShutdown {};
    QCheckBox* chkShutdownWarn = nullptr;
    CommandButton* cmdShutdown = nullptr;
};
