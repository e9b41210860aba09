#pragma once

#include <memory>

// The composition root: builds the platform services, the settings, the
// hotkey watcher and its dispatcher, and the main window, and wires them.
class Application
{
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the start-up, then the event loop; the exit status.
    int run();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
