#pragma once

#include <string>

// What the CD actions read from the settings pages at the moment they run,
// and the status line they report on.
class CdPages
{
public:
    virtual ~CdPages() = default;

    // The drive that the settings load found and named on the Compact Disk
    // page (a device path); empty when there is none.
    virtual std::string cdDrive() const = 0;
    // optPlayVcd(0), "Windows Media Player", is chosen.
    virtual bool optPlayVcdSystemPlayer() const = 0;
    virtual std::string txtPlayer() const = 0;
    virtual void setStatus(const std::string& text) = 0;
};
