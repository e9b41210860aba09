#pragma once

#include <memory>

// Whether the program starts by itself when the user logs in. Failures are
// silent: the setting in the settings file is what counts, and it is
// brought in line again at the next start.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // true registers the running program to start at login, false removes
    // that registration (nothing happens when there is none).
    virtual void SetRunAtStartup(bool enable) = 0;
};

// Registers the running program with the desktop's autostart mechanism.
std::unique_ptr<Autostart> CreateAutostart();
