/*
 * Records notifications in order in the public shown list, for tests to read or clear directly.
 */
#pragma once

#include "platform/DesktopNotifier.h"

#include <string>
#include <vector>

// Keeps every notification as "summary|body".
class FakeDesktopNotifier final : public DesktopNotifier
{
public:
    void notify(const std::string& summary, const std::string& body) override
    {
        shown.push_back(summary + "|" + body);
    }

    std::vector<std::string> shown;
};
