#include "core/Application.h"

#include "apps/AppListEditor.h"
#include "apps/AppSearch.h"
#include "apps/DesktopProgramStarter.h"
#include "cd/AutoPlay.h"
#include "cd/CDTray.h"
#include "cd/MediaPlayerFinder.h"
#include "cd/PlayerChoice.h"
#include "cd/VideoCdPlayback.h"
#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/Dispatcher.h"
#include "core/FormMain.h"
#include "core/Logging.h"
#include "core/Pages.h"
#include "core/Pictures.h"
#include "core/SettingsPhase.h"
#include "hotkeys/HotKey.h"
#include "hotkeys/HotkeyAsker.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "hotkeys/KeyEventTicker.h"
#include "hotkeys/formSelectHotkey.h"
#include "platform/AtomicFile.h"
#include "platform/Autostart.h"
#include "platform/CDDriveLayer.h"
#include "platform/ConfigDirectory.h"
#include "platform/FileWalker.h"
#include "platform/KeyStateSource.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtFileChooser.h"
#include "platform/PowerService.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPacer.h"
#include "platform/QtPointerScreen.h"
#include "platform/QtScreenSize.h"
#include "platform/QtTrayIcon.h"
#include "platform/linux/FlockSingleInstance.h"
#include "platform/linux/PulseMixer.h"
#include "platform/linux/SystemClock.h"
#include "power/ShutdownWarningWindow.h"
#include "power/SystemPower.h"
#include "platform/linux/SocketInstanceChannel.h"
#include "platform/linux/X11WindowHints.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSaver.h"
#include "volume/VolumeColourLists.h"
#include "volume/VolumeControl.h"
#include "volume/VolumeDisplayController.h"
#include "timer/ScheduledTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

struct Application::Parts
{
    // Platform services
    QtMessageBox messageBox;
    QtScreenSize screen;
    X11WindowHints windowHints;
    QtPacer pacer;
    std::unique_ptr<ConfigDirectory> configDirectory = CreateConfigDirectory();
    FlockSingleInstance instance { FlockSingleInstance::defaultLockPath(*configDirectory) };
    SocketInstanceChannel laterStarts { SocketInstanceChannel::pathBeside(
        FlockSingleInstance::defaultLockPath(*configDirectory)) };
    QtTrayIcon tray { Pictures::applicationIcon() };
    QtPointerScreen pointerScreen;
    PulseMixer mixer;
    SystemClock clock;
    std::unique_ptr<AtomicFile> files = createAtomicFile();
    std::unique_ptr<Autostart> autostart = CreateAutostart(*files, messageBox);
    CDDriveLayer cd = CreateCDDriveLayer();
    std::unique_ptr<KeyStateSource> keys = createKeyStateSource();
    std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher();
    std::unique_ptr<PowerService> powerService = createPowerService();
    std::unique_ptr<FileWalker> walker = CreateFileWalker();

    // The watcher and the settings
    KeyEventTicker ticker { *keys };
    HotKey hotKey { *keys, ticker, clock };
    IniStore iniStore { *files };
    SettingsFile settingsFile { *configDirectory, iniStore, messageBox };
    SettingsPhase settingsPhase { settingsFile, hotKey, *cd.finder, *autostart };

    // The main window, its savers and the hotkey dispatch
    // Ending the program drops a running warning without its action.
    FormMain form { FormMain::Services {
        instance, settingsPhase, messageBox, tray, screen, windowHints, pacer, mixer, clock, [this] {
            warning.cancel();
            QCoreApplication::exit(0);
        } } };
    SettingsSaver saver { settingsFile, form, *autostart, messageBox };
    HotkeyAsker hotkeyAsker { screen, pacer, windowHints };
    HotkeyBoxFlow hotkeyBoxes { hotkeyAsker };
    VolumeColourLists volumeColours { form.volumePage().comboColors, form.volumePage().lblVolumeColor };
    VolumeControl volume { mixer };
    VolumeDisplayController volumeDisplay { volume, volumeColours, pointerScreen, windowHints };
    SystemPower power { *powerService };
    ShutdownWarningWindow warning { power, screen, pacer, windowHints,
        WarningPictures {
            [this](int index) { return form.shutdownPage().imgShutdown.at(size_t(index))->pixmap(); },
            [this](int digit) { return form.timerPage().imgNumber.at(size_t(digit))->pixmap(); } } };
    DesktopProgramStarter programs { *launcher };
    QtFileChooser fileChooser { &form };

    // The CD drive and the video CD player choice
    MediaPlayerFinder mediaPlayers { MediaPlayerFinder::SearchPathOf(
        qEnvironmentVariable("PATH").toStdString()) };
    CDTray cdTray { form, *cd.device };
    VideoCdPlayback videoCd { form, *cd.device, mediaPlayers, *launcher };
    AutoPlay autoPlay { form, *cd.device, *cd.watch, videoCd };
    PlayerChoice playerChoice { PlayerChoice::Controls { form.miscPage().optPlayVcd,
                                    *form.miscPage().txtPlayer, *form.miscPage().picPlayer,
                                    *form.miscPage().cmdSaveMisc },
        fileChooser, mediaPlayers };

    // The App Shortcuts page's commands and the program search
    AppListEditor appList { form, hotKey, hotkeyAsker, fileChooser, [this] { return saver.SaveAppSettings(); } };
    AppSearch appSearch { *walker, appList, form };

    Dispatcher dispatcher { DispatchTargets { form, form, power, warning, cdTray, videoCd,
                                volume, volumeDisplay, form, programs },
        [this] { pacer.pumpEvents(); } };

    // The Timer page's scheduled timer
    ScheduledTimer scheduledTimer { ScheduledTimer::Services {
        form, clock, warning, programs, fileChooser, [this] { saver.SaveTimerSettings(); } } };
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

    // The settings load ticks the box too, so auto-play runs from the start.
    QObject::connect(f.cdPage().chkAutoPlay, &QCheckBox::toggled,
        [&p](bool ticked) { p.autoPlay.chkAutoPlay_Click(ticked); });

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

    ScheduledTimer& timer = p.scheduledTimer;
    onClick(f.timerPage().cmdTimer, [&timer] { timer.cmdTimer_Click(); });
    QObject::connect(&f.timerPage().tmrTimer, &QTimer::timeout, [&timer] { timer.tmrTimer_Timer(); });
    QObject::connect(f.timerPage().txtTimerAppPath, &TextBox::FocusGained,
        [&timer] { timer.txtTimerAppPath_FocusGained(); });

    AppListEditor& appList = p.appList;
    onClick(f.appsPage().cmdAppAddNew, [&appList] { appList.cmdAppAddNew_Click(); });
    onClick(f.appsPage().cmdAppEdit, [&appList] { appList.cmdAppEdit_Click(); });
    onClick(f.appsPage().cmdAppRemove, [&appList] { appList.cmdAppRemove_Click(); });
    AppSearch& appSearch = p.appSearch;
    onClick(f.appsPage().cmdAppSearch, [&appSearch] { appSearch.cmdAppSearch_Click(); });
}

Application::~Application() = default;

int Application::run()
{
    switch (m_parts->form.Form_Load()) {
    case FormMain::LoadResult::AnotherCopy:
        // The user looks for the program: the running copy shows itself.
        if (!m_parts->laterStarts.askToShow())
            qCWarning(lcCore) << "the running copy did not answer";
        return 0;
    case FormMain::LoadResult::NoSettingsFile:
        return 1;
    case FormMain::LoadResult::Running:
        break;
    }
    FormMain& form = m_parts->form;
    m_parts->laterStarts.listen([&form] { form.showForLaterStart(); });
    // Marks the moment the event loop serves the hidden window (start-up
    // benchmark).
    QTimer::singleShot(0, [] { qCDebug(lcCore) << "ready"; });
    return QApplication::exec();
}
