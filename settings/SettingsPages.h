#pragma once

#include <string>

// The page controls that loading and saving settings read and write. The
// main window implements it over its widgets, or over a plain record of
// their values until they are built; tests use a plain fake.
// Setting a value that has a click handler (check boxes, option buttons,
// combo positions) runs that handler when the value changes, as a click
// would. Indices follow the control arrays (txtShutdown(0..3), ...).
class SettingsPages
{
public:
    virtual ~SettingsPages() = default;

    // Startup page
    virtual int chkStartupAuto() const = 0;
    virtual void setChkStartupAuto(int value) = 0;
    virtual bool optStartupMinimizeToTray() const = 0; // optStartup(0) selected
    virtual void selectOptStartup(int index) = 0;

    // Shutdown page
    virtual std::string txtShutdown(int index) const = 0;
    virtual void setTxtShutdown(int index, const std::string& text) = 0;
    virtual int chkShutdownWarn() const = 0;
    virtual void setChkShutdownWarn(int value) = 0;

    // Compact Disk page. An empty root shows the no-drive cross.
    virtual void showCDDrive(const std::string& root) = 0;
    virtual std::string txtCDDrive(int index) const = 0;
    virtual void setTxtCDDrive(int index, const std::string& text) = 0;
    virtual int chkAutoPlay() const = 0;
    virtual void setChkAutoPlay(int value) = 0;

    // Volume Control page: txtVolume(0), (1) hotkeys, (2) the step.
    virtual std::string txtVolume(int index) const = 0;
    virtual void setTxtVolume(int index, const std::string& text) = 0;
    virtual int comboColors(int index) const = 0; // selected position, -1 when none
    virtual void setComboColors(int index, int position) = 0;

    // App Shortcuts page: comboApp / lstAppPath / lstAppKey in step.
    virtual int appCount() const = 0;
    virtual std::string appTitle(int n) const = 0;
    virtual std::string appPath(int n) const = 0;
    virtual std::string appKey(int n) const = 0;
    virtual void addApp(const std::string& title, const std::string& path, const std::string& key) = 0;
    virtual void selectApp(int n) = 0; // runs comboApp's click handler

    // Timer page
    virtual std::string txtTimer(int index) const = 0;
    virtual void setTxtTimer(int index, const std::string& text) = 0;
    virtual int optTimer() const = 0; // first selected option, -1 when none
    virtual void selectOptTimer(int index) = 0;
    virtual std::string txtTimerAppPath() const = 0;
    virtual void setTxtTimerAppPath(const std::string& text) = 0;

    // Miscellaneous page
    virtual std::string txtPlayer() const = 0;
    virtual void setTxtPlayer(const std::string& text) = 0;
    virtual bool optPlayVcdSystemPlayer() const = 0; // optPlayVcd(0) selected
    virtual void selectOptPlayVcd(int index) = 0;

    // The status line lblStatus.
    virtual void setStatus(const std::string& text) = 0;
};
