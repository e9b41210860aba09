#pragma once

#include <string>

// The application list as a hotkey uses it. May throw.
class ApplicationList
{
public:
    virtual ~ApplicationList() = default;
    // Selects entry n and shows it (path, key, icon and title on the status
    // line). False when there is no entry n.
    virtual bool selectApplication(int n) = 0;
    // The selected entry's path, empty when none is selected.
    virtual std::string selectedApplicationPath() const = 0;
};
