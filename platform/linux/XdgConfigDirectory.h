#pragma once

#include "platform/ConfigDirectory.h"

// $XDG_CONFIG_HOME/tallowick, or ~/.config/tallowick; missing folders are
// created with mode 0700.
class XdgConfigDirectory final : public ConfigDirectory
{
public:
    std::string WindowsDirectory() const override;
};
