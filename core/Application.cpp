#include "core/Application.h"

#include "apps/DesktopProgramStarter.h"
#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/Dispatcher.h"
#include "core/FormMain.h"
#include "core/Logging.h"
#include "core/Pages.h"
#include "core/Pictures.h"
#include "core/SettingsPhase.h"
#include "core/UnavailableActions.h"
#include "hotkeys/HotKey.h"
#include "hotkeys/HotkeyAsker.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "hotkeys/KeyEventTicker.h"
#include "hotkeys/formSelectHotkey.h"
#include "platform/AtomicFile.h"
#include "platform/Autostart.h"
#include "platform/CDDriveFinder.h"
#include "platform/ConfigDirectory.h"
#include "platform/KeyStateSource.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPacer.h"
#include "platform/QtScreenSize.h"
#include "platform/QtTrayIcon.h"
#include "platform/linux/FlockSingleInstance.h"
#include "platform/linux/PulseSoundDevices.h"
#include "platform/linux/SystemClock.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSaver.h"

#include <QApplication>
#include <QTimer>

struct Application::Parts
{
    // Platform services
    QtMessageBox messageBox;
    QtScreenSize screen;
    QtPacer pacer;
    FlockSingleInstance instance { FlockSingleInstance::defaultLockPath() };
    QtTrayIcon tray { QIcon(Pictures::windowIcon()) };
    PulseSoundDevices sound;
    SystemClock clock;
    std::unique_ptr<ConfigDirectory> configDirectory = CreateConfigDirectory();
    std::unique_ptr<Autostart> autostart = CreateAutostart();
    std::unique_ptr<CDDriveFinder> cdDrive = CreateCDDriveFinder();
    std::unique_ptr<KeyStateSource> keys = createKeyStateSource();
    std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher();

    // The watcher and the settings
    KeyEventTicker ticker { *keys };
    HotKey hotKey { *keys, ticker, clock };
    std::unique_ptr<AtomicFile> files = createAtomicFile();
    IniStore iniStore { *files };
    SettingsFile settingsFile { *configDirectory, iniStore, messageBox };
    SettingsPhase settingsPhase { settingsFile, hotKey, *cdDrive, *autostart, messageBox };

    // The main window, its savers and the hotkey dispatch
    FormMain form { FormMain::Services { instance, settingsPhase, messageBox, tray, screen, pacer, sound,
        clock, [] { QCoreApplication::exit(0); } } };
    SettingsSaver saver { settingsFile, form, *autostart, messageBox };
    HotkeyAsker hotkeyAsker { screen, pacer };
    HotkeyBoxFlow hotkeyBoxes { hotkeyAsker };
    UnavailableActions unavailable;
    DesktopProgramStarter programs { *launcher };
    Dispatcher dispatcher { DispatchTargets { form, form, unavailable, unavailable, unavailable, unavailable,
                                unavailable, unavailable, form, programs },
        [this] { pacer.pumpEvents(); } };
};

Application::Application()
    : m_parts(std::make_unique<Parts>())
{
    Parts& p = *m_parts;
    p.hotKey.setHotKeyPressedHandler([&p](int index) { p.dispatcher.HotKeyPressed(index); });
    p.hotKey.setHotKeyPressedRepeatedlyHandler(
        [&p](int index) { p.dispatcher.HotKeyPressedRepeatedly(index); });

    // Each hotkey box opens the selection dialog; its page's save button
    // takes the focus meanwhile.
    FormMain& f = p.form;
    for (TextBox* box : f.shutdownPage().txtShutdown)
        p.hotkeyBoxes.attach(*box, *f.shutdownPage().cmdShutdown);
    for (TextBox* box : f.cdPage().txtCDDrive)
        p.hotkeyBoxes.attach(*box, *f.cdPage().cmdSaveCDSettings);
    for (int i = 0; i < 2; ++i)
        p.hotkeyBoxes.attach(*f.volumePage().txtVolume[size_t(i)], *f.volumePage().cmdSaveVolumeSettings);

    SettingsSaver& saver = p.saver;
    auto onClick = [](CommandButton* button, auto handler) {
        QObject::connect(button, &CommandButton::Click, handler);
    };
    onClick(p.form.volumePage().cmdSaveVolumeSettings, [&saver] { saver.cmdSaveVolumeSettingsClick(); });
    onClick(p.form.shutdownPage().cmdShutdown, [&saver] { saver.cmdShutdownClick(); });
    onClick(p.form.cdPage().cmdSaveCDSettings, [&saver] { saver.cmdSaveCDSettingsClick(); });
    onClick(p.form.startupPage().cmdStartupSave, [&saver] { saver.cmdStartupSaveClick(); });
    onClick(p.form.miscPage().cmdSaveMisc, [&saver] { saver.cmdSaveMiscClick(); });
    onClick(p.form.miscPage().cmdLoadDefaultSettings, [&saver] { saver.cmdLoadDefaultSettingsClick(); });
}

Application::~Application() = default;

int Application::run()
{
    switch (m_parts->form.Form_Load()) {
    case FormMain::LoadResult::AnotherCopy:
        return 0;
    case FormMain::LoadResult::NoSettingsFile:
        return 1;
    case FormMain::LoadResult::Running:
        break;
    }
    // Marks the moment the event loop serves the hidden window (start-up
    // benchmark).
    QTimer::singleShot(0, [] { qCDebug(lcCore) << "ready"; });
    return QApplication::exec();
}
