#pragma once

#include "apps/AppListView.h"
#include "cd/CdPages.h"
#include "core/DispatchTargets.h"
#include "core/PageRecord.h"
#include "core/PageSwitcher.h"
#include "platform/TrayIcon.h"
#include "settings/SettingsPages.h"
#include "timer/TimerPageView.h"
#include "volume/VolumeColourChoice.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class AboutPage;
class CommandButton;
class FormControl;
class TabButton;
class Clock;
class AppsPage;
class CDPage;
class MessageBox;
class MiscPage;
class Pacer;
class ProgramIcons;
class QLabel;
class ScreenSize;
class ShutdownPage;
class SingleInstance;
class SoundDevices;
class StartupPage;
class StartupSettings;
class TimerPage;
class VolumePage;
class WindowHints;
class ZoomAnimation;

// The main window: start-up, the zoom in and out, the notification icon,
// the eight settings pages with their tab column and the status line.
// A hidden start builds none of the window's controls: the settings load
// into a PageRecord, and the controls are built, taking the record over,
// when the window is first shown or one of them is first asked for.
class FormMain final : public QWidget,
                       public SettingsPages,
                       public VolumeColourChoice,
                       public MainWindowToggle,
                       public DispatchPages,
                       public ApplicationList,
                       public CdPages,
                       public TimerPageView,
                       public AppListView,
                       private PageView
{
    Q_OBJECT

public:
    struct Services
    {
        SingleInstance& instance;
        StartupSettings& settings;
        MessageBox& messageBox;
        TrayIcon& tray;
        const ScreenSize& screen;
        WindowHints& windowHints;
        Pacer& pacer;
        const SoundDevices& sound;
        const Clock& clock;
        ProgramIcons& icons;
        // Ends the program at once.
        std::function<void()> endProgram;
    };

    enum class LoadResult {
        Running,
        AnotherCopy,
        NoSettingsFile,
    };

    static constexpr double designWidth = 6630;
    static constexpr double designHeight = 5000;
    static constexpr int pageCount = 8;

    explicit FormMain(Services services);
    ~FormMain() override;

    // The start-up steps, in order. Anything but Running means the program
    // must end now.
    LoadResult Form_Load();
    bool firstRun() const { return m_firstRun; }

    void ShowMainWindow(bool show) override;
    // A later start of the program asks for the window: zoom it open when
    // hidden, else raise it.
    void showForLaterStart();
    void SetTrayIcon(bool add);
    // The notification icon's callback with its mouse message.
    void TrayCallback(int mouseMessage);
    // The title bar's close box.
    void FormClose();
    void TabButton1_Click(int index);

    const PageSwitcher& pages() const { return m_switcher; }
    QString statusText() const { return QString::fromStdString(m_status); }
    double savedHeight() const { return m_savedHeight; }
    int savedWidth() const { return m_savedWidth; }

    // Runs once, right after the controls are built and hold the record's
    // values: the owner connects the pages' commands there.
    void setPagesBuiltHandler(std::function<void()> handler) { m_pagesBuilt = std::move(handler); }
    // chkAutoPlay's click handler, run whenever its value changes, whether
    // the loader or the user ticks it.
    void setChkAutoPlayHandler(std::function<void(bool)> handler) { m_chkAutoPlayClick = std::move(handler); }
    bool controlsBuilt() const { return m_titleBar != nullptr; }

    // The controls, built when first asked for.
    QWidget* frameMain(int index) { return &built(m_frames.at(size_t(index))); }
    VolumePage& volumePage() { return built(m_volume); }
    ShutdownPage& shutdownPage() { return built(m_shutdown); }
    AppsPage& appsPage() { return built(m_apps); }
    CDPage& cdPage() { return built(m_cd); }
    TimerPage& timerPage() { return built(m_timer); }
    StartupPage& startupPage() { return built(m_startup); }
    MiscPage& miscPage() { return built(m_misc); }
    AboutPage& aboutPage() { return built(m_about); }
    CommandButton& cmdExit() { return built(m_cmdExit); }
    FormControl& FormControl1() { return built(m_titleBar); }
    TabButton& TabButton1(int index) { return built(m_tabs.at(size_t(index))); }
    QLabel& imgWelcome(int index) { return built(m_welcome.at(size_t(index))); }

    // SettingsPages
    int chkStartupAuto() const override;
    void setChkStartupAuto(int value) override;
    bool optStartupMinimizeToTray() const override;
    void selectOptStartup(int index) override;
    std::string txtShutdown(int index) const override;
    void setTxtShutdown(int index, const std::string& text) override;
    int chkShutdownWarn() const override;
    void setChkShutdownWarn(int value) override;
    void showCDDrive(const std::string& root) override;
    std::string txtCDDrive(int index) const override;
    void setTxtCDDrive(int index, const std::string& text) override;
    int chkAutoPlay() const override;
    void setChkAutoPlay(int value) override;
    std::string txtVolume(int index) const override;
    void setTxtVolume(int index, const std::string& text) override;
    int comboColors(int index) const override;
    void setComboColors(int index, int position) override;
    int appCount() const override;
    std::string appTitle(int n) const override;
    std::string appPath(int n) const override;
    std::string appKey(int n) const override;
    void addApp(const std::string& title, const std::string& path, const std::string& key) override;
    void selectApp(int n) override;
    // AppListView, beyond what SettingsPages has
    int selectedApp() const override;
    void removeApp(int n) override;
    void setAppKey(int n, const std::string& key) override;
    std::string txtAppKey() const override;
    void clearAppDetails() override;
    void beep() override;
    std::string txtTimer(int index) const override;
    void setTxtTimer(int index, const std::string& text) override;
    int optTimer() const override;
    void selectOptTimer(int index) override;
    std::string txtTimerAppPath() const override;
    void setTxtTimerAppPath(const std::string& text) override;
    std::string txtPlayer() const override;
    void setTxtPlayer(const std::string& text) override;
    bool optPlayVcdSystemPlayer() const override;
    void selectOptPlayVcd(int index) override;
    void setStatus(const std::string& text) override;

    // What the scheduled timer sets on the Timer page (it reads the boxes
    // and options through the accessors above)
    void showTimerArmed(bool armed) override;
    void startTmrTimer(int delayMs) override;
    void stopTmrTimer() override;
    void focusCmdTimer() override;
    void showTimerAppPathNormal() override;

    // What the hotkey dispatcher reads and calls
    bool isMainWindowVisible() const override;
    int shutdownWarnValue() const override { return chkShutdownWarn(); }
    bool cdDriveMissing() const override;
    std::string volumeStepText() const override { return txtVolume(2); }
    bool selectApplication(int n) override;
    std::string selectedApplicationPath() const override;

    // What the CD actions read: the drive found at load
    std::string cdDrive() const override { return m_cdDrive; }

protected:
    // Query-unload: the program's own close (the Exit button, the session
    // ending) ends the program; the window manager's close only hides it.
    void closeEvent(QCloseEvent* event) override;

private:
    // PageView
    void setPageVisible(int page, bool visible) override;
    void ShowUnclick(int page) override;
    void pageLeft(int page) override;
    void ShowTab(int page) override;

    // Builds the controls once, hands them the record's values and lays
    // them out as the load would have.
    void buildControls();
    std::vector<TrayIcon::MenuItem> trayMenu();
    // The control that a member points to once the controls are built.
    template <typename Control>
    Control& built(Control* const& member)
    {
        buildControls();
        return *member;
    }
    void buildWindow();
    void buildTabColumn();
    void takeOverRecord();
    void layOut();
    void showCDDriveOnPage();
    void comboApp_Click(int n);
    void showAppDetails(int n);
    void tmrTime_Timer();
    void tmrWindowsRunning_Timer();
    void showDigits(const std::string& digits, const std::vector<QLabel*>& images);

    Services m_services;
    PageSwitcher m_switcher { *this };
    bool m_firstRun = false;
    double m_savedHeight = 0;
    int m_savedWidth = 0;
    std::unique_ptr<ZoomAnimation> m_zoom;
    PageRecord m_record;
    std::string m_status;
    std::string m_cdDrive;
    bool m_cdDriveKnown = false;
    std::function<void()> m_pagesBuilt;
    std::function<void(bool)> m_chkAutoPlayClick;

    FormControl* m_titleBar = nullptr;
    CommandButton* m_cmdExit = nullptr;
    QWidget* m_shape1 = nullptr;
    QLabel* m_lblStatus = nullptr;
    std::array<TabButton*, pageCount> m_tabs {};
    std::array<QLabel*, 2> m_welcome {};
    VolumePage* m_volume = nullptr;
    ShutdownPage* m_shutdown = nullptr;
    AppsPage* m_apps = nullptr;
    CDPage* m_cd = nullptr;
    TimerPage* m_timer = nullptr;
    StartupPage* m_startup = nullptr;
    MiscPage* m_misc = nullptr;
    AboutPage* m_about = nullptr;
    std::array<QWidget*, pageCount> m_frames {};
};
