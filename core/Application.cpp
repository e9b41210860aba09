#include "core/Application.h"

#include "apps/AppListEditor.h"
#include "apps/AppSearch.h"
#include "apps/DesktopProgramStarter.h"
#include "apps/ProgramIcon.h"
#include "cd/AutoPlay.h"
#include "cd/CDTray.h"
#include "cd/MediaPlayerFinder.h"
#include "cd/PlayerChoice.h"
#include "cd/VideoCdPlayback.h"
#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/Dispatcher.h"
#include "core/HiddenStartNotice.h"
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
#include "platform/DesktopNotifier.h"
#include "platform/FileWalker.h"
#include "platform/KeyGrabProbe.h"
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
#include "settings/HotkeyUses.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSaver.h"
#include "volume/VolumeColourLists.h"
#include "volume/VolumeControl.h"
#include "volume/VolumeDisplayController.h"
#include "timer/ScheduledTimer.h"

#include <QApplication>
#include <QRadioButton>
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
    ProgramIcons programIcons;
    SystemClock clock;
    std::unique_ptr<AtomicFile> files = createAtomicFile();
    std::unique_ptr<Autostart> autostart = CreateAutostart(*files, messageBox);
    CDDriveLayer cd = CreateCDDriveLayer();
    std::unique_ptr<KeyStateSource> keys = createKeyStateSource();
    std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher();
    std::unique_ptr<PowerService> powerService = createPowerService();
    std::unique_ptr<FileWalker> walker = CreateFileWalker();
    std::unique_ptr<DesktopNotifier> notifier = createDesktopNotifier();
    std::unique_ptr<KeyGrabProbe> grabProbe = createKeyGrabProbe();

    // The watcher and the settings
    KeyEventTicker ticker { *keys };
    HotKey hotKey { *keys, ticker, clock };
    IniStore iniStore { *files };
    SettingsFile settingsFile { *configDirectory, iniStore, messageBox };
    SettingsPhase settingsPhase { settingsFile, hotKey, *cd.finder, *autostart };

    // The main window, its savers and the hotkey dispatch
    // Ending the program drops a running warning without its action.
    FormMain form { FormMain::Services {
        instance, settingsPhase, messageBox, tray, screen, windowHints, pacer, mixer, clock, programIcons, [this] {
            warning.cancel();
            QCoreApplication::exit(0);
        } } };
    SettingsSaver saver { settingsFile, form, *autostart, messageBox };
    HotkeyAsker hotkeyAsker { screen, pacer, windowHints };
    HotkeyBoxFlow hotkeyBoxes { hotkeyAsker };
    HotkeyConflicts conflicts { *grabProbe, [this] { return HotkeyUses(form); } };
    VolumeControl volume { mixer };
    VolumeDisplayController volumeDisplay { volume, form, pointerScreen, windowHints };
    SystemPower power { *powerService };
    ShutdownWarningWindow warning { power, screen, pacer, windowHints,
        WarningPictures { [](int index) { return Pictures::powerAction(index, qApp->devicePixelRatio()); },
            [](int digit) { return Pictures::digit(digit, qApp->devicePixelRatio()); } } };
    DesktopProgramStarter programs { *launcher };
    QtFileChooser fileChooser { &form };

    // The CD drive and the video CD player choice
    MediaPlayerFinder mediaPlayers { MediaPlayerFinder::SearchPathOf(
        qEnvironmentVariable("PATH").toStdString()) };
    CDTray cdTray { form, *cd.device };
    VideoCdPlayback videoCd { form, *cd.device, mediaPlayers, *launcher };
    AutoPlay autoPlay { form, *cd.device, *cd.watch, videoCd };

    // The App Shortcuts page's commands and the program search
    AppListEditor appList { form, hotKey, hotkeyAsker, fileChooser, [this] { return saver.SaveAppSettings(); } };
    AppSearch appSearch { *walker, appList, form };

    Dispatcher dispatcher { DispatchTargets { form, form, power, warning, cdTray, videoCd,
                                volume, volumeDisplay, form, programs },
        [this] { pacer.pumpEvents(); } };

    // The Timer page's scheduled timer
    ScheduledTimer scheduledTimer { ScheduledTimer::Services {
        form, clock, warning, programs, fileChooser, [this] { saver.SaveTimerSettings(); } } };

    // What only lives with the window's controls, made when they are built
    std::unique_ptr<VolumeColourLists> volumeColours;
    std::unique_ptr<PlayerChoice> playerChoice;

    void wirePages();
};

Application::Application()
    : m_parts(std::make_unique<Parts>())
{
    Parts& p = *m_parts;
    p.hotKey.setHotKeyPressedHandler([&p](int index) { p.dispatcher.HotKeyPressed(index); });
    p.hotKey.setHotKeyPressedRepeatedlyHandler(
        [&p](int index) { p.dispatcher.HotKeyPressedRepeatedly(index); });
    // The settings load ticks the box too, so auto-play runs from the start.
    p.form.setChkAutoPlayHandler([&p](bool ticked) { p.autoPlay.chkAutoPlay_Click(ticked); });
    p.form.setPagesBuiltHandler([&p] { p.wirePages(); });
    p.hotkeyAsker.setOwnerWindow(&p.form);
    p.hotkeyAsker.setConflictCheck(
        [&p](const std::string& text, const std::string& ownText) { return p.conflicts.notice(text, ownText); });
}

void Application::Parts::wirePages()
{
    FormMain& f = form;
    // Each hotkey box opens the selection dialog; its page's save button
    // takes the focus meanwhile.
    for (TextBox* box : f.shutdownPage().txtShutdown)
        hotkeyBoxes.attach(*box, *f.shutdownPage().cmdShutdown);
    for (TextBox* box : f.cdPage().txtCDDrive)
        hotkeyBoxes.attach(*box, *f.cdPage().cmdSaveCDSettings);
    for (int i = 0; i < 2; ++i)
        hotkeyBoxes.attach(*f.volumePage().txtVolume[size_t(i)], *f.volumePage().cmdSaveVolumeSettings);

    // The swatches and the player's icon show what the settings chose.
    volumeColours = std::make_unique<VolumeColourLists>(f.volumePage().comboColors, f.volumePage().lblVolumeColor);
    for (int i = 0; i < 2; ++i)
        volumeColours->comboColors_Click(i);
    MiscPage& misc = f.miscPage();
    playerChoice = std::make_unique<PlayerChoice>(
        PlayerChoice::Controls { misc.optPlayVcd, *misc.txtPlayer, *misc.picPlayer, *misc.cmdSaveMisc },
        fileChooser, mediaPlayers, programIcons);
    for (int i = 0; i < 2; ++i)
        if (misc.optPlayVcd[size_t(i)]->isChecked())
            playerChoice->optPlayVcd_Click(i);

    auto onClick = [](CommandButton* button, auto handler) {
        QObject::connect(button, &CommandButton::Click, handler);
    };
    SettingsSaver& s = saver;
    onClick(f.volumePage().cmdSaveVolumeSettings, [&s] { s.cmdSaveVolumeSettingsClick(); });
    onClick(f.shutdownPage().cmdShutdown, [&s] { s.cmdShutdownClick(); });
    onClick(f.cdPage().cmdSaveCDSettings, [&s] { s.cmdSaveCDSettingsClick(); });
    onClick(f.startupPage().cmdStartupSave, [&s] { s.cmdStartupSaveClick(); });
    onClick(misc.cmdSaveMisc, [&s] { s.cmdSaveMiscClick(); });
    onClick(misc.cmdLoadDefaultSettings, [&s] { s.cmdLoadDefaultSettingsClick(); });

    ScheduledTimer& timer = scheduledTimer;
    onClick(f.timerPage().cmdTimer, [&timer] { timer.cmdTimer_Click(); });
    QObject::connect(&f.timerPage().tmrTimer, &QTimer::timeout, [&timer] { timer.tmrTimer_Timer(); });
    QObject::connect(f.timerPage().txtTimerAppPath, &TextBox::FocusGained,
        [&timer] { timer.txtTimerAppPath_FocusGained(); });

    AppListEditor& apps = appList;
    onClick(f.appsPage().cmdAppAddNew, [&apps] { apps.cmdAppAddNew_Click(); });
    onClick(f.appsPage().cmdAppEdit, [&apps] { apps.cmdAppEdit_Click(); });
    onClick(f.appsPage().cmdAppRemove, [&apps] { apps.cmdAppRemove_Click(); });
    AppSearch& search = appSearch;
    onClick(f.appsPage().cmdAppSearch, [&search] { search.cmdAppSearch_Click(); });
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
    TellHotkeyConflicts(m_parts->conflicts, form);
    NoticeHiddenStart(form.isMainWindowVisible(), m_parts->tray, *m_parts->notifier);
    m_parts->laterStarts.listen([&form] { form.showForLaterStart(); });
    // Marks the moment the event loop serves the hidden window (start-up
    // benchmark).
    QTimer::singleShot(0, [] { qCDebug(lcCore) << "ready"; });
    return QApplication::exec();
}
