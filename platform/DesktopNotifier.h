#pragma once

#include <memory>
#include <string>

// The desktop's notification service. A desktop without one shows nothing,
// and nobody waits for an answer.
class DesktopNotifier
{
public:
    virtual ~DesktopNotifier() = default;
    virtual void notify(const std::string& summary, const std::string& body) = 0;
};
