/*
 * Declares the controls of each settings page as pointer fields, grouped in std::arrays where a
 * page has a row of like controls. Every pointer starts null and stays null until the page's
 * constructor creates and places the control, so nothing may use a field before construction ends.
 * The main window reaches the controls through these public fields. TimerPage and AboutPage hold
 * their QTimers by value, so each timer lives and dies with its page. The forward declarations
 * keep this header free of the control classes' own headers.
 */
#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class TextBox;

// The eight settings pages of the main window, frameMain(0) to
// frameMain(7). Each page only builds and places its controls; the main
// window gives them their behaviour.
class Page : public QWidget
{
public:
    // The left, top, width and height of the area a page fills; as static members they are one set
    // of values shared by all eight page types.
    static constexpr double frameLeft = 1685;
    static constexpr double frameTop = 984.616;
    static constexpr double frameWidth = 4880;
    static constexpr double frameHeight = 3615;

    explicit Page(QWidget* parent);
};

class VolumePage final : public Page
{
public:
    explicit VolumePage(QWidget* parent);
    // Index 0 and 1 are the two hotkeys, index 2 the step.
    std::array<TextBox*, 3> txtVolume {}; // increase, decrease hotkeys; the step
    // Two of each, so one combo box and one label per index.
    std::array<QComboBox*, 2> comboColors {};
    std::array<QLabel*, 2> lblVolumeColor {};
    CommandButton* cmdSaveVolumeSettings = nullptr;
};

class ShutdownPage final : public Page
{
public:
    explicit ShutdownPage(QWidget* parent);
    // Four picture labels and four text boxes, one of each per index.
    std::array<QLabel*, 4> imgShutdown {};
    std::array<TextBox*, 4> txtShutdown {};
    QCheckBox* chkShutdownWarn = nullptr;
    CommandButton* cmdShutdown = nullptr;
};

class AppsPage final : public Page
{
public:
    explicit AppsPage(QWidget* parent);
    QLabel* picAppIcon = nullptr;
    QComboBox* comboApp = nullptr;
    QListWidget* lstAppPath = nullptr;
    QListWidget* lstAppKey = nullptr;
    TextBox* txtAppPath = nullptr;
    TextBox* txtAppKey = nullptr;
    CommandButton* cmdAppAddNew = nullptr;
    CommandButton* cmdAppEdit = nullptr;
    CommandButton* cmdAppRemove = nullptr;
    CommandButton* cmdAppSearch = nullptr;
};

class CDPage final : public Page
{
public:
    explicit CDPage(QWidget* parent);
    std::array<QLabel*, 2> imgCDDrive {}; // the drive, the no-drive cross over it
    QLabel* lblCDDrive = nullptr;
    std::array<TextBox*, 3> txtCDDrive {};
    QCheckBox* chkAutoPlay = nullptr;
    CommandButton* cmdSaveCDSettings = nullptr;
};

class TimerPage final : public Page
{
public:
    explicit TimerPage(QWidget* parent);
    QWidget* frameTime = nullptr;
    // The eight labels sit inside frameTime, so moving the frame moves the whole clock.
    std::array<QLabel*, 8> imgTime {}; // six digits, then the two colons
    std::array<TextBox*, 3> txtTimer {};
    std::array<QRadioButton*, 3> optTimer {};
    QLabel* imgTimerAppPath = nullptr;
    TextBox* txtTimerAppPath = nullptr;
    CommandButton* cmdTimer = nullptr;
    std::array<QLabel*, 10> imgNumber {}; // the digit pictures, never visible
    // Held by value, so the timers stop and go away with the page.
    QTimer tmrTimer;
    QTimer tmrTime;
};

class StartupPage final : public Page
{
public:
    explicit StartupPage(QWidget* parent);
    QCheckBox* chkStartupAuto = nullptr;
    std::array<QRadioButton*, 2> optStartup {};
    QLabel* Image2 = nullptr;
    CommandButton* cmdStartupSave = nullptr;
};

class MiscPage final : public Page
{
public:
    explicit MiscPage(QWidget* parent);
    QLabel* picPlayer = nullptr;
    std::array<QRadioButton*, 2> optPlayVcd {};
    QLabel* imgPlayer = nullptr;
    TextBox* txtPlayer = nullptr;
    CommandButton* cmdLoadDefaultSettings = nullptr;
    CommandButton* cmdSaveMisc = nullptr;
};

class AboutPage final : public Page
{
public:
    explicit AboutPage(QWidget* parent);
    // Index 0 starts with an empty picture and index 1 holds the about picture.
    std::array<QLabel*, 2> imgAbout {};
    QLabel* lblVersion = nullptr;
    QLabel* lblLicence = nullptr;
    // Holds the eight uptime digits and their unit labels, placed as one row.
    QWidget* frameWindowsRunning = nullptr;
    std::array<QLabel*, 8> imgWindowsRunning {};
    // Fires when the shown uptime next changes.
    QTimer tmrWindowsRunning;
};
