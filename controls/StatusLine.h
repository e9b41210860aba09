#pragma once

#include <string>

// The status line at the foot of the main window, where every part of the
// program reports what it did.
class StatusLine
{
public:
    virtual ~StatusLine() = default;
    virtual void setStatus(const std::string& text) = 0;
};
