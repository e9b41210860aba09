#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The eight settings pages of the main window, frameMain(0) to
// frameMain(7). Each page only builds and places its controls; the main
// window gives them their behaviour.
class Page : public QWidget
{
public:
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
    std::array<QLineEdit*, 3> txtVolume {}; // increase, decrease hotkeys; the step
    std::array<QComboBox*, 2> comboColors {};
    std::array<QLabel*, 2> lblVolumeColor {};
    QPushButton* cmdSaveVolumeSettings = nullptr;
};

class ShutdownPage final : public Page
{
public:
    explicit ShutdownPage(QWidget* parent);
    std::array<QLabel*, 4> imgShutdown {};
    std::array<QLineEdit*, 4> txtShutdown {};
    QCheckBox* chkShutdownWarn = nullptr;
    QPushButton* cmdShutdown = nullptr;
};

class AppsPage final : public Page
{
public:
    explicit AppsPage(QWidget* parent);
    QLabel* picAppIcon = nullptr;
    QComboBox* comboApp = nullptr;
    QListWidget* lstAppPath = nullptr;
    QListWidget* lstAppKey = nullptr;
    QLineEdit* txtAppPath = nullptr;
    QLineEdit* txtAppKey = nullptr;
    QPushButton* cmdAppAddNew = nullptr;
    QPushButton* cmdAppEdit = nullptr;
    QPushButton* cmdAppRemove = nullptr;
    QPushButton* cmdAppSearch = nullptr;
};

class CDPage final : public Page
{
public:
    explicit CDPage(QWidget* parent);
    std::array<QLabel*, 2> imgCDDrive {}; // the drive, the no-drive cross over it
    QLabel* lblCDDrive = nullptr;
    std::array<QLineEdit*, 3> txtCDDrive {};
    QCheckBox* chkAutoPlay = nullptr;
    QPushButton* cmdSaveCDSettings = nullptr;
    QTimer tmrCD;
};

class TimerPage final : public Page
{
public:
    explicit TimerPage(QWidget* parent);
    QWidget* frameTime = nullptr;
    std::array<QLabel*, 8> imgTime {}; // six digits, then the two colons
    std::array<QLineEdit*, 3> txtTimer {};
    std::array<QRadioButton*, 3> optTimer {};
    QLabel* imgTimerAppPath = nullptr;
    QLineEdit* txtTimerAppPath = nullptr;
    QPushButton* cmdTimer = nullptr;
    std::array<QLabel*, 10> imgNumber {}; // the digit pictures, never visible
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
    QPushButton* cmdStartupSave = nullptr;
};

class MiscPage final : public Page
{
public:
    explicit MiscPage(QWidget* parent);
    QLabel* picPlayer = nullptr;
    std::array<QRadioButton*, 2> optPlayVcd {};
    QLabel* imgPlayer = nullptr;
    QLineEdit* txtPlayer = nullptr;
    QPushButton* cmdLoadDefaultSettings = nullptr;
    QPushButton* cmdSaveMisc = nullptr;
};

class AboutPage final : public Page
{
public:
    explicit AboutPage(QWidget* parent);
    std::array<QLabel*, 2> imgAbout {};
    QWidget* frameWindowsRunning = nullptr;
    std::array<QLabel*, 8> imgWindowsRunning {};
    QTimer tmrWindowsRunning;
};
