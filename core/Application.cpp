#include "core/Application.h"

#include "apps/AppListEditor.h"
#include "apps/AppSearch.h"
#include "apps/DesktopProgramStarter.h"
#include "apps/ProgramIcon.h"
#include "apps/StorableFileChooser.h"
#include "cd/AutoPlay.h"
#include "cd/CDTray.h"
#include "cd/MediaPlayerFinder.h"
#include "cd/VideoCdPlayback.h"
#include "core/Dispatcher.h"
#include "core/FormMain.h"
#include "core/HiddenStartNotice.h"
#include "core/Logging.h"
#include "core/PageCommands.h"
#include "core/PageModels.h"
#include "core/Pages.h"
#include "core/Pictures.h"
#include "core/SettingsPhase.h"
#include "core/Startup.h"
#include "hotkeys/HotKey.h"
#include "hotkeys/HotkeyAsker.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "hotkeys/KeyEventTicker.h"
#include "hotkeys/KeySourceNotice.h"
#include "hotkeys/formSelectHotkey.h"
#include "platform/AtomicFile.h"
#include "platform/Autostart.h"
#include "platform/CDDriveLayer.h"
#include "platform/ConfigDirectory.h"
#include "platform/DesktopNotifier.h"
#include "platform/FileWalker.h"
#include "platform/KeyGrabProbe.h"
#include "platform/KeyStateSource.h"
#include "platform/PowerService.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPacer.h"
#include "platform/QtPointerScreen.h"
#include "platform/QtScreenSize.h"
#include "platform/QtTrayIcon.h"
#include "platform/linux/FlockSingleInstance.h"
#include "platform/linux/PulseMixer.h"
#include "platform/linux/SocketInstanceChannel.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/X11WindowHints.h"
#include "power/ShutdownWarningWindow.h"
#include "power/SystemPower.h"
#include "settings/HotkeyUses.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSaver.h"
#include "timer/ScheduledTimer.h"
#include "volume/VolumeControl.h"
#include "volume/VolumeDisplayController.h"

#include <QApplication>
#include <QTimer>

#include <optional>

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
    ChosenKeySource keys = createKeyStateSource();
    std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher();
    std::unique_ptr<PowerService> powerService = createPowerService();
    std::unique_ptr<FileWalker> walker = CreateFileWalker();
    std::unique_ptr<DesktopNotifier> notifier = createDesktopNotifier();
    std::unique_ptr<KeyGrabProbe> grabProbe = createKeyGrabProbe();

    // The watcher and the settings
    KeyEventTicker ticker { *keys.source };
    HotKey hotKey { *keys.source, ticker, clock };
    IniStore iniStore { *files };
    SettingsFile settingsFile { *configDirectory, iniStore, messageBox };
    SettingsPhase settingsPhase { settingsFile, hotKey, *cd.finder, *autostart, instance };

    // The page models and the status line: what the settings load, the
    // pages show and the actions read
    PageModels models;
    StatusText& status = models.status;

    // The main window, its savers and the hotkey dispatch
    // Ending the program drops a running warning without its action.
    FormMain form { FormMain::Services {
        tray, screen, windowHints, pacer, mixer, clock, programIcons, models.all(), status, [this] {
            warning.cancel();
            QCoreApplication::exit(0);
        } } };
    Startup startup { Startup::Services { instance, settingsPhase, messageBox, tray, models.all(), form } };
    SettingsSaver saver { settingsFile, models.all(), *autostart, messageBox };
    KeySourceNotice keySourceNotice { [this](const std::string& text) { status.setStatus(text); }, tray,
        messageBox };
    bool running = false;
    std::optional<BindingReport> startupBinding;
    HotkeyAsker hotkeyAsker { screen, pacer, windowHints };
    HotkeyBoxFlow hotkeyBoxes { hotkeyAsker };
    HotkeyConflicts conflicts { *grabProbe, [this] { return HotkeyUses(models.all()); } };
    VolumeControl volume { mixer, [this](const std::string& text) { status.setStatus(text); } };
    VolumeDisplayController volumeDisplay { volume, models.volume, pointerScreen, windowHints };
    SystemPower power { *powerService, [this](const std::string& text) { status.setStatus(text); } };
    ShutdownWarningWindow warning { power, screen, pacer, windowHints,
        WarningPictures { [](int index) { return Pictures::powerAction(index, qApp->devicePixelRatio()); },
            [](int digit) { return Pictures::digit(digit, qApp->devicePixelRatio()); } } };
    DesktopProgramStarter programs { *launcher };
    QtFileChooser fileDialog { &form };
    StorableFileChooser fileChooser { fileDialog, messageBox };

    // The CD drive and the video CD player choice
    MediaPlayerFinder mediaPlayers { MediaPlayerFinder::SearchPathOf(
        qEnvironmentVariable("PATH").toStdString()) };
    CDTray cdTray { models.cd, *cd.device };
    VideoCdPlayback videoCd { models.cd, *cd.device, mediaPlayers, *launcher };
    AutoPlay autoPlay { models.cd, status, *cd.device, *cd.watch, videoCd };

    // The App Shortcuts page's commands and the program search
    AppListEditor appList { models.apps, status, [] { QApplication::beep(); }, hotKey, hotkeyAsker,
        fileChooser, [this] { return saver.SaveAppSettings(); } };
    AppSearch appSearch { *walker, appList, status };

    Dispatcher dispatcher { DispatchTargets { form, models.shutdown, models.cd, models.volume, status, power,
                                warning, cdTray, videoCd, volume, volumeDisplay, models.apps, programs },
        [this] { pacer.pumpEvents(); } };

    // The Timer page's scheduled timer
    ScheduledTimer scheduledTimer { ScheduledTimer::Services { models.timer, form, status, clock, warning,
        programs, fileChooser, [this] { saver.SaveTimerSettings(); } } };

    // Once the window's controls are built, the pages connect them.
    void connectPages();
};

Application::Application()
    : m_parts(std::make_unique<Parts>())
{
    Parts& p = *m_parts;
    p.hotKey.setHotKeyPressedHandler([&p](int index) { p.dispatcher.HotKeyPressed(index); });
    p.hotKey.setHotKeyPressedRepeatedlyHandler(
        [&p](int index) { p.dispatcher.HotKeyPressedRepeatedly(index); });
    // The settings load ticks the box too, so auto-play runs from the start.
    QObject::connect(
        &p.models.cd, &CdModel::autoPlayChanged, [&p](bool ticked) { p.autoPlay.chkAutoPlay_Click(ticked); });
    p.form.setPagesBuiltHandler([&p] { p.connectPages(); });
    // A binding answered during start-up (the first start's zoom serves
    // events) is told once the event loop runs.
    p.keys.source->setBindingListener([&p](const BindingReport& report) {
        if (!p.running)
            p.startupBinding = report;
        else
            QTimer::singleShot(
                0, [&p, report] { p.keySourceNotice.tellBinding(report, p.startup.firstRun()); });
    });
    p.keys.source->setKeyboardLostListener(
        [&p](const std::string& name) { p.keySourceNotice.tellKeyboardLost(name); });
    p.hotkeyAsker.setConflictCheck([&p](const std::string& text, const std::string& ownText) {
        return p.conflicts.notice(text, ownText);
    });
}

void Application::Parts::connectPages()
{
    const PageCommands commands { saver, hotkeyBoxes, scheduledTimer, appList, appSearch, fileChooser,
        mediaPlayers, programIcons };
    form.volumePage().connectCommands(commands);
    form.shutdownPage().connectCommands(commands);
    form.appsPage().connectCommands(commands);
    form.cdPage().connectCommands(commands);
    form.timerPage().connectCommands(commands);
    form.startupPage().connectCommands(commands);
    form.miscPage().connectCommands(commands);
}

Application::~Application() = default;

int Application::run()
{
    switch (m_parts->startup.Form_Load()) {
    case Startup::LoadResult::AnotherCopy:
        // The user looks for the program: the running copy shows itself.
        if (!m_parts->laterStarts.askToShow())
            qCWarning(lcCore) << "the running copy did not answer";
        return 0;
    case Startup::LoadResult::NoSettingsFile:
        return 1;
    case Startup::LoadResult::Running:
        break;
    }
    FormMain& form = m_parts->form;
    TellHotkeyConflicts(m_parts->conflicts, m_parts->status);
    NoticeHiddenStart(form.isMainWindowVisible(), m_parts->tray, *m_parts->notifier);
    m_parts->laterStarts.listen([&form] { form.showForLaterStart(); });
    // Said once the event loop runs, as its message waits for the user.
    QTimer::singleShot(0, [&p = *m_parts] {
        p.running = true;
        p.keySourceNotice.tell(p.keys.kind, p.startup.firstRun());
        if (p.startupBinding)
            p.keySourceNotice.tellBinding(*p.startupBinding, p.startup.firstRun());
    });
    // Marks the moment the event loop serves the hidden window (start-up
    // benchmark).
    QTimer::singleShot(0, [] { qCDebug(lcCore) << "ready"; });
    return QApplication::exec();
}
