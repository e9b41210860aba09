#pragma once

#include <memory>
#include <string>

// The directory that holds the settings file; it stands where the Windows
// directory stood. Every settings access asks for it anew, so a changed
// environment takes effect at the next read or write.
class ConfigDirectory
{
public:
    virtual ~ConfigDirectory() = default;

    // The directory without a trailing separator, created when missing.
    // "unknown" when the user has no home to put it in.
    virtual std::string WindowsDirectory() const = 0;
};
