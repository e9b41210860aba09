#pragma once

#include "settings/SettingsPages.h"

class FormMain;
class MessageBox;
class SingleInstance;
class StartupSettings;
class TrayIcon;

// The program's start-up steps, in order: the single-instance claim, the
// main window's size and zoom, the settings (the defaults on a first run,
// then the load into the page models), the tray icon, and the window shown
// on a first run only.
class Startup
{
public:
    struct Services
    {
        SingleInstance& instance;
        StartupSettings& settings;
        MessageBox& messageBox;
        TrayIcon& tray;
        SettingsPages pages;
        FormMain& form;
    };

    enum class LoadResult {
        Running,
        AnotherCopy,
        NoSettingsFile,
    };

    explicit Startup(Services services)
        : m_services(std::move(services))
    {
    }

    // Anything but Running means the program must end now.
    LoadResult start();
    bool firstRun() const { return m_firstRun; }

private:
    Services m_services;
    bool m_firstRun = false;
};
