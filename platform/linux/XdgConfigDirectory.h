#pragma once

#include "platform/ConfigDirectory.h"

// $XDG_CONFIG_HOME/tallowick, or ~/.config/tallowick.
class XdgConfigDirectory final : public ConfigDirectory
{
public:
    std::string WindowsDirectory() const override;
};
