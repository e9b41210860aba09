/*
 * Builds the whole program as one Parts object and wires its callbacks, then runs the start-up and
 * the event loop. Parts holds four groups constructed in declaration order: the platform services,
 * the settings with the page models, the actions, then the window with the start-up and the
 * dispatcher. Each later group keeps references into the earlier ones and builds its members from
 * them in their default initializers, so the order of the members is what makes those references
 * valid. Destruction runs in reverse, so the window goes before the actions, the settings and the
 * platform it uses. The callbacks set in the constructor capture Parts by reference, which lives
 * at a fixed address behind m_parts.
 */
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
#include "core/PageModels.h"
#include "core/Pictures.h"
#include "core/SettingsPhase.h"
#include "core/Startup.h"
#include "core/pages/PageCommands.h"
#include "hotkeys/HotKey.h"
#include "hotkeys/HotkeyAsker.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "hotkeys/KeyEventTicker.h"
#include "hotkeys/KeySourceNotice.h"
#include "hotkeys/formSelectHotkey.h"
#include "platform/AtomicFile.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/ConfigDirectory.h"
#include "platform/DesktopNotifier.h"
#include "platform/FileWalker.h"
#include "platform/InstanceChannel.h"
#include "platform/KeyGrabProbe.h"
#include "platform/PlatformFactory.h"
#include "platform/PowerService.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPacer.h"
#include "platform/QtPointerScreen.h"
#include "platform/QtScreenSize.h"
#include "platform/QtTrayIcon.h"
#include "platform/SingleInstance.h"
#include "platform/SoundServer.h"
#include "platform/WindowHints.h"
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
    // The system services: the target platform's backends and Qt's own.
    struct Platform
    {
        // Declared first because the initializers of most later members call the factory.
        std::unique_ptr<PlatformFactory> factory = createPlatformFactory();
        QtMessageBox messageBox;
        QtScreenSize screen;
        std::unique_ptr<WindowHints> windowHints = factory->createWindowHints();
        QtPacer pacer;
        std::unique_ptr<ConfigDirectory> configDirectory = factory->createConfigDirectory();
        // Needs the config directory, which is therefore declared above it.
        InstanceLayer singleInstance = factory->createInstanceLayer(*configDirectory);
        QtTrayIcon tray { Pictures::applicationIcon() };
        QtPointerScreen pointerScreen;
        std::unique_ptr<SoundServer> sound = factory->createSoundServer();
        ProgramIcons programIcons;
        std::unique_ptr<Clock> clock = factory->createClock();
        std::unique_ptr<AtomicFile> files = factory->createAtomicFile();
        // Uses the files and the message box declared above it.
        std::unique_ptr<Autostart> autostart = factory->createAutostart(*files, messageBox);
        CDDriveLayer cd = factory->createCDDriveLayer();
        ChosenKeySource keys = factory->createKeyStateSource();
        std::unique_ptr<ProcessLauncher> launcher = factory->createProcessLauncher();
        std::unique_ptr<PowerService> powerService = factory->createPowerService();
        std::unique_ptr<FileWalker> walker = factory->createFileWalker();
        std::unique_ptr<DesktopNotifier> notifier = factory->createDesktopNotifier();
        std::unique_ptr<KeyGrabProbe> grabProbe = factory->createKeyGrabProbe();
    };

    // The watcher, the settings file and the page models with the status
    // line: what the settings load, the pages show and the actions read.
    struct SettingsAndModels
    {
        // The initializers below read through this reference, so the platform must be fully built
        // before these members are, which Parts ensures by declaring platform first.
        Platform& platform;
        KeyEventTicker ticker { *platform.keys.source };
        // Hotkey presses come from the key source through the ticker, timed by the platform clock.
        HotKey hotKey { *platform.keys.source, ticker, *platform.clock };
        IniStore iniStore { *platform.files };
        SettingsFile settingsFile { *platform.configDirectory, iniStore, platform.messageBox };
        SettingsPhase settingsPhase { settingsFile, hotKey, *platform.cd.finder, *platform.autostart,
            *platform.singleInstance.claim };
        PageModels models {};
        // A reference into models, so it has to follow models in this list.
        StatusText& status = models.status;
        // Gets the list of every page model that the saver writes.
        SettingsSaver saver { settingsFile, models.all(), *platform.autostart, platform.messageBox };
    };

    // What the hotkeys and the pages' commands set off.
    struct Actions
    {
        Platform& platform;
        SettingsAndModels& settings;
        VolumeControl volume { *platform.sound, settings.status };
        VolumeDisplayController volumeDisplay { volume, settings.models.volume, platform.pointerScreen,
            *platform.windowHints };
        SystemPower power { *platform.powerService, settings.status };
        // The picture lambdas read the device pixel ratio each time they are called, not once when
        // this member is built.
        ShutdownWarningWindow warning { power, platform.screen, platform.pacer, *platform.windowHints,
            WarningPictures {
                [](int index) { return Pictures::powerAction(index, qApp->devicePixelRatio()); },
                [](int digit) { return Pictures::digit(digit, qApp->devicePixelRatio()); } } };
        DesktopProgramStarter programs { *platform.launcher };
        // PATH is read once, when this member is built.
        MediaPlayerFinder mediaPlayers { MediaPlayerFinder::SearchPathOf(
            qEnvironmentVariable("PATH").toStdString()) };
        CDTray cdTray { settings.models.cd, *platform.cd.device };
        VideoCdPlayback videoCd { settings.models.cd, *platform.cd.device, mediaPlayers, *platform.launcher };
        AutoPlay autoPlay { settings.models.cd, settings.status, *platform.cd.device, *platform.cd.watch,
            videoCd };
        HotkeyAsker hotkeyAsker { platform.screen, platform.pacer, *platform.windowHints };
        HotkeyBoxFlow hotkeyBoxes { hotkeyAsker };
        // Builds the hotkey uses from the models on each call, so later edits on the pages are
        // taken into account.
        HotkeyConflicts conflicts { *platform.grabProbe,
            [this] { return HotkeyUses(settings.models.all()); } };
    };

    // The main window, the start-up, the commands that need the window, and
    // the hotkey dispatch.
    struct Window
    {
        Platform& platform;
        SettingsAndModels& settings;
        Actions& actions;
        // Ending the program drops a running warning without its action.
        FormMain form { FormMain::Services { platform.tray, platform.screen, *platform.windowHints,
            platform.pacer, *platform.sound, *platform.clock, platform.programIcons, settings.models.all(),
            settings.status, [this] {
                // Cancelled before the loop ends, so a pending shutdown warning never carries out
                // its action.
                actions.warning.cancel();
                QCoreApplication::exit(0);
            } } };
        // Takes the form, which is why form is declared above it.
        Startup startup { Startup::Services { *platform.singleInstance.claim, settings.settingsPhase,
            platform.messageBox, platform.tray, settings.models.all(), form } };
        KeySourceNotice keySourceNotice { settings.status, platform.tray, platform.messageBox };
        // The dialog's parent is the main window.
        QtFileChooser fileDialog { &form };
        StorableFileChooser fileChooser { fileDialog, platform.messageBox };
        // The App Shortcuts page's commands and the program search
        AppListEditor appList { settings.models.apps, settings.status, [] { QApplication::beep(); },
            settings.hotKey, actions.hotkeyAsker, fileChooser,
            [this] { return settings.saver.SaveAppSettings(); } };
        AppSearch appSearch { *platform.walker, appList, settings.status };
        // The dispatcher is handed a way to serve pending events while it works.
        Dispatcher dispatcher { DispatchTargets { form, settings.models.shutdown, settings.models.cd,
                                    settings.models.volume, settings.status, actions.power, actions.warning,
                                    actions.cdTray, actions.videoCd, actions.volume, actions.volumeDisplay,
                                    settings.models.apps, actions.programs },
            [this] { platform.pacer.pumpEvents(); } };
        // The Timer page's scheduled timer
        ScheduledTimer scheduledTimer { ScheduledTimer::Services { settings.models.timer, settings.status,
            *platform.clock, actions.warning, actions.programs, fileChooser,
            [this] { settings.saver.SaveTimerSettings(); } } };
    };

    // The order of these four members is the construction order that the references in the groups
    // rely on.
    Platform platform;
    SettingsAndModels settings { platform };
    Actions actions { platform, settings };
    Window window { platform, settings, actions };
    // Stays false until the first callback from the event loop sets it.
    bool running = false;
    // Holds one binding report from before the loop; a second report before the loop replaces the
    // first.
    std::optional<BindingReport> startupBinding;
};

Application::Application()
    : m_parts(std::make_unique<Parts>())
{
    Parts& p = *m_parts;
    // Every hotkey slot press and repeat goes to the dispatcher.
    p.settings.hotKey.setHotKeyPressedHandler([&p](int slot) { p.window.dispatcher.pressed(slot); });
    p.settings.hotKey.setHotKeyPressedRepeatedlyHandler(
        [&p](int slot) { p.window.dispatcher.repeated(slot); });
    // The settings load ticks the box too, so auto-play runs from the start.
    QObject::connect(&p.settings.models.cd, &CdModel::autoPlayChanged,
        [&p](bool ticked) { p.actions.autoPlay.chkAutoPlay_Click(ticked); });
    // Set only here, once every part the page commands take has been built.
    p.window.form.setPageCommands(
        PageCommands { p.settings.saver, p.actions.hotkeyBoxes, p.window.scheduledTimer, p.window.appList,
            p.window.appSearch, p.window.fileChooser, p.actions.mediaPlayers, p.platform.programIcons });
    // A binding answered during start-up (the first start's zoom serves
    // events) is told once the event loop runs.
    p.platform.keys.source->setBindingListener([&p](const BindingReport& report) {
        // Before the loop the report is only stored; afterwards it is queued with a zero timer, so
        // the notice is shown from the event loop rather than from within the listener.
        if (!p.running)
            p.startupBinding = report;
        else
            QTimer::singleShot(0,
                [&p, report] { p.window.keySourceNotice.tellBinding(report, p.window.startup.firstRun()); });
    });
    p.platform.keys.source->setKeyboardLostListener(
        [&p](const std::string& name) { p.window.keySourceNotice.tellKeyboardLost(name); });
    // The hotkey asker checks a new hotkey against the text of the one it replaces through the
    // conflicts helper.
    p.actions.hotkeyAsker.setConflictCheck([&p](const std::string& text, const std::string& ownText) {
        return p.actions.conflicts.notice(text, ownText);
    });
}

Application::~Application() = default;

int Application::run()
{
    Parts& p = *m_parts;
    // The start-up loads the settings and decides whether this copy goes on.
    switch (p.window.startup.start()) {
    case Startup::LoadResult::AnotherCopy:
        // The user looks for the program: the running copy shows itself.
        if (!p.platform.singleInstance.laterStarts->askToShow())
            qCWarning(lcCore) << "the running copy did not answer";
        return 0;
    case Startup::LoadResult::NoSettingsFile:
        // Exit status 1 when the start-up reports no settings file.
        return 1;
    case Startup::LoadResult::Running:
        break;
    }
    FormMain& form = p.window.form;
    // Hotkey conflicts are reported on the status line before the window is used.
    TellHotkeyConflicts(p.actions.conflicts, p.settings.status);
    // Passes whether the main window is visible and whether the startup option is 1.
    NoticeHiddenStart(form.isMainWindowVisible(), p.settings.models.startup.optStartup() == 1, p.platform.tray,
        *p.platform.notifier);
    // A later start of the program brings this window up.
    p.platform.singleInstance.laterStarts->listen([&form] { form.showForLaterStart(); });
    // Said once the event loop runs, as its message waits for the user.
    QTimer::singleShot(0, [&p] {
        // Set first, so a binding report that comes while the notice waits for the user is queued
        // rather than stored.
        p.running = true;
        p.window.keySourceNotice.tell(p.platform.keys.kind, p.window.startup.firstRun());
        // The report stored during start-up is told once, after the key source notice.
        if (p.startupBinding)
            p.window.keySourceNotice.tellBinding(*p.startupBinding, p.window.startup.firstRun());
    });
    // Marks the moment the event loop serves the hidden window (start-up
    // benchmark).
    QTimer::singleShot(0, [] { qCDebug(lcCore) << "ready"; });
    // The exit status is what the event loop returns, 0 through the quit callback.
    return QApplication::exec();
}
