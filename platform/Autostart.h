#pragma once

#include <memory>

class AtomicFile;
class MessageBox;

// Whether the program starts by itself when the user logs in. Failures are
// silent, the setting in the settings file is what counts, and it is
// brought in line again at the next start; only a refusal to touch a place
// that another user controls is shown to the user.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // true registers the running program to start at login, false removes
    // that registration (nothing happens when there is none).
    virtual void SetRunAtStartup(bool enable) = 0;
};
