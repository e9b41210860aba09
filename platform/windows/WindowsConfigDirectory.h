#pragma once

#include "platform/ConfigDirectory.h"

// %APPDATA%\Tallowick, created when missing: the user's own roaming
// application data, which needs no elevation to write.
class WindowsConfigDirectory final : public ConfigDirectory
{
public:
    std::string WindowsDirectory() const override;
};

// The system's Windows directory, where older installations kept the
// settings file; empty when unknown.
std::string SystemWindowsDirectory();
