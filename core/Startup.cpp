#include "core/Startup.h"

#include "core/FormMain.h"
#include "core/Logging.h"
#include "core/StartupSettings.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/TrayIcon.h"

Startup::LoadResult Startup::start()
{
    // 1. Only one copy runs; a second one ends before anything else.
    if (!m_services.instance.claim())
        return LoadResult::AnotherCopy;

    // 2. to 5. The window's size and the zoom that scales it.
    FormMain& form = m_services.form;
    form.prepareWindow();

    // 6. A missing settings file is a first run: write the defaults.
    StartupSettings& settings = m_services.settings;
    if (settings.settingsFileMissing()) {
        settings.WriteDefaultSettings();
        m_firstRun = true;
    }
    // 7. Still no file: nothing can be kept, so the program ends.
    if (settings.settingsFileMissing()) {
        qCWarning(lcCore) << "no settings file at" << QString::fromStdString(settings.settingsPath());
        m_services.messageBox.show("Could not create database file. Please check your file write permission.",
            MessageBox::Icon::Critical);
        return LoadResult::NoSettingsFile;
    }
    // 8. Every setting into the page models, every hotkey into the watcher.
    settings.LoadSettings(m_services.pages);

    // 9.
    if (m_services.pages.startup.optStartupMinimizeToTray())
        form.showTrayIcon(true);
    m_services.tray.setCallback([&form](int mouseMessage) { form.trayClicked(mouseMessage); });
    m_services.tray.setMenu(form.trayMenu());

    // 10. Only a first run shows the window.
    if (m_firstRun)
        form.showWindow(true);
    else
        form.hide();
    return LoadResult::Running;
}
