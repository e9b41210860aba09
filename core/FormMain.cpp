#include "core/FormMain.h"

#include "apps/ProgramIcon.h"
#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/Shape.h"
#include "controls/SkinnedWindow.h"
#include "controls/StatusLine.h"
#include "controls/TabButton.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/ZoomAnimation.h"
#include "core/PageControls.h"
#include "core/Pages.h"
#include "core/Pictures.h"
#include "core/StartupSettings.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/SoundDevices.h"
#include "platform/TrayIcon.h"
#include "timer/ClockDisplays.h"
#include "volume/ColourNames.h"

#include "core/Logging.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <stdexcept>

using namespace PageControls;

namespace {

const QColor grey(128, 128, 128);

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// An option button's position in its group, checked as the group's array
// of controls checks it.
int optionIndex(int index, std::size_t count)
{
    if (index < 0 || std::size_t(index) >= count)
        throw std::out_of_range("no such option button");
    return index;
}

void setBackColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

FormMain::FormMain(Services services)
    : QWidget(nullptr, SkinnedWindow::flags(SkinnedWindow::Focus::Takes))
    , m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("Tallowick"));
    SkinnedWindow::setUp(*this, SkinnedWindow::Focus::Takes, m_services.windowHints);
    SkinnedWindow::resize(*this, QSize(Twips::toPixels(12000), Twips::toPixels(9000)));
}

FormMain::~FormMain() = default;

void FormMain::buildControls()
{
    if (controlsBuilt())
        return;
    buildWindow();
    takeOverRecord();
    layOut();
    connect(m_apps->comboApp, &QComboBox::currentIndexChanged, this, &FormMain::comboApp_Click);
    connect(m_cd->chkAutoPlay, &QCheckBox::toggled, this, [this](bool ticked) {
        if (m_chkAutoPlayClick)
            m_chkAutoPlayClick(ticked);
    });
    connect(&m_timer->tmrTime, &QTimer::timeout, this, &FormMain::tmrTime_Timer);
    connect(&m_about->tmrWindowsRunning, &QTimer::timeout, this, &FormMain::tmrWindowsRunning_Timer);
    if (m_pagesBuilt)
        m_pagesBuilt();
}

void FormMain::buildWindow()
{
    setWindowIcon(Pictures::applicationIcon());
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    setFont(arial);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* banner = new Shape(this, Shape::Kind::Rectangle, QColor(0, 0, 128), 1, QColor(0, 0, 192));
    place(banner, 30, 375, 6555, 570);
    QLabel* lblTallowick = label(this, QStringLiteral("Press Win + Q to hide/unhide Tallowick"), 600, 525);
    QFont larger = lblTallowick->font();
    larger.setPointSizeF(9.75);
    lblTallowick->setFont(larger);
    lblTallowick->adjustSize();
    m_cmdExit = commandButton(this, QStringLiteral("Exit"), 4920, 480, 1455);
    connect(m_cmdExit, &CommandButton::Click, this, &QWidget::close);
    place(new Shape(this, Shape::Kind::HorizontalLine, grey), 30, 960, 6555, Twips::perPixel);

    buildTabColumn();

    m_welcome[0] = image(this, Pictures::welcome(devicePixelRatioF()), 3120, 1920, 1965, 855);
    m_welcome[1] = image(this, Pictures::welcomeBanner(devicePixelRatioF()), 2520, 2837, 3360, 345);

    m_volume = new VolumePage(this);
    m_shutdown = new ShutdownPage(this);
    m_apps = new AppsPage(this);
    m_cd = new CDPage(this);
    m_timer = new TimerPage(this);
    m_startup = new StartupPage(this);
    m_misc = new MiscPage(this);
    m_about = new AboutPage(this);
    m_frames = { m_volume, m_shutdown, m_apps, m_cd, m_timer, m_startup, m_misc, m_about };
    for (QWidget* frame : m_frames)
        setBackColour(frame, QColor(64, 64, 64));

    place(new Shape(this, Shape::Kind::HorizontalLine, grey), 30, 4626, 6555, Twips::perPixel);
    m_lblStatus = new StatusLine(QString::fromStdString(m_status), this);
    place(m_lblStatus, 120, 4680, 6390, 255);

    m_shape1 = new Shape(this, Shape::Kind::Rectangle, grey, 2);
    place(m_shape1, 0, 0, 12000 - 30, 9000 - 30);

    m_titleBar = new FormControl(this);
    m_titleBar->setCaption(QStringLiteral("Tallowick v1.0 By Marrowvane"));
    m_titleBar->setSystray_Button(false);
    m_titleBar->setAlwaysOnTop_Button(false);
    m_titleBar->Move(0, 0, 6615, 345);
    connect(m_titleBar, &FormControl::FormClose, this, &FormMain::FormClose);
}

void FormMain::buildTabColumn()
{
    auto* frame1 = new QWidget(this);
    place(frame1, 45, 1002, 1655, 3604);
    setBackColour(frame1, Qt::white);
    const QString captions[pageCount] = { QStringLiteral("Volume Control"), QStringLiteral("Shutdown"),
        QStringLiteral("App Shortcuts"), QStringLiteral("Compact Disk"), QStringLiteral("Timer"),
        QStringLiteral("Startup"), QStringLiteral("Miscellaneous"), QStringLiteral("About") };
    const double tops[pageCount] = { 0, 450, 905, 1350, 1800, 2250, 2700, 3155 };
    for (int i = 0; i < pageCount; ++i) {
        auto* tab = new TabButton(frame1);
        tab->setCaption(captions[i]);
        tab->Move(0, tops[i], TabButton::fixedWidth, TabButton::fixedHeight);
        connect(tab, &TabButton::Click, this, [this, i] { TabButton1_Click(i); });
        m_tabs[size_t(i)] = tab;
    }
}

FormMain::LoadResult FormMain::Form_Load()
{
    // 1. Only one copy runs; a second one ends before anything else.
    if (!m_services.instance.claim())
        return LoadResult::AnotherCopy;

    // 2. to 4. On top of every other window, with the pages stacked and
    // hidden: done by layOut when the controls are built. The window's own
    // size is set now, as the zoom scales it.
    SkinnedWindow::setGeometry(*this, QRect(0, 0, Twips::toPixels(designWidth), Twips::toPixels(designHeight)));

    // 5. The full size that the zoom scales.
    m_savedHeight = Twips::fromPixels(height());
    m_savedWidth = int(Twips::fromPixels(width()));
    m_zoom = std::make_unique<ZoomAnimation>(
        *this, m_savedWidth, m_savedHeight, m_services.screen, m_services.pacer, ZoomAnimation::mainWindow);
    m_zoom->setAfterResize([this] {
        if (m_titleBar)
            m_titleBar->setWidth(Twips::fromPixels(width()));
    });

    // 6. A missing settings file is a first run: write the defaults.
    if (!FileExists(m_services.settings.settingsPath())) {
        m_services.settings.WriteDefaultSettings();
        m_firstRun = true;
    }
    // 7. Still no file: nothing can be kept, so the program ends.
    if (!FileExists(m_services.settings.settingsPath())) {
        qCWarning(lcCore) << "no settings file at" << qs(m_services.settings.settingsPath());
        m_services.messageBox.show("Could not create database file. Please check your file write permission.",
            MessageBox::Icon::Critical);
        return LoadResult::NoSettingsFile;
    }
    // 8. Every setting into the pages, every hotkey into the watcher.
    m_services.settings.LoadSettings(*this);

    // 9.
    if (optStartupMinimizeToTray())
        SetTrayIcon(true);
    m_services.tray.setCallback([this](int mouseMessage) { TrayCallback(mouseMessage); });

    // 10. Only a first run shows the window.
    if (m_firstRun)
        ShowMainWindow(true);
    else
        hide();
    return LoadResult::Running;
}

void FormMain::layOut()
{
    // Laid out for the size that the load gives the window.
    const double width = Twips::fromPixels(Twips::toPixels(designWidth));
    const double height = Twips::fromPixels(Twips::toPixels(designHeight));
    m_titleBar->AlwaysOnTop();
    place(m_shape1, 15, 15, width - 30, height - 30);
    m_titleBar->setWidth(width);
    for (QWidget* frame : m_frames) {
        place(frame, Page::frameLeft, Page::frameTop, Page::frameWidth, Page::frameHeight);
        setBackColour(frame, Qt::black);
        frame->hide();
    }
    m_titleBar->raise();
    m_shape1->raise();
}

void FormMain::takeOverRecord()
{
    const PageRecord& r = m_record;
    setChkStartupAuto(r.chkStartupAuto);
    if (r.optStartup >= 0)
        selectOptStartup(r.optStartup);
    for (int i = 0; i < 4; ++i)
        setTxtShutdown(i, r.txtShutdown[size_t(i)]);
    setChkShutdownWarn(r.chkShutdownWarn);
    if (m_cdDriveKnown)
        showCDDriveOnPage();
    for (int i = 0; i < 3; ++i)
        setTxtCDDrive(i, r.txtCDDrive[size_t(i)]);
    setChkAutoPlay(r.chkAutoPlay);
    for (int i = 0; i < 3; ++i)
        setTxtVolume(i, r.txtVolume[size_t(i)]);
    for (int i = 0; i < 2; ++i)
        setComboColors(i, r.comboColors[size_t(i)]);
    for (const PageRecord::App& app : r.apps)
        addApp(app.title, app.path, app.key);
    if (r.selectedApp >= 0) {
        const QSignalBlocker quiet(m_apps->comboApp);
        m_apps->comboApp->setCurrentIndex(r.selectedApp);
        showAppDetails(r.selectedApp);
    }
    for (int i = 0; i < 3; ++i)
        setTxtTimer(i, r.txtTimer[size_t(i)]);
    if (r.optTimer >= 0)
        selectOptTimer(r.optTimer);
    setTxtTimerAppPath(r.txtTimerAppPath);
    setTxtPlayer(r.txtPlayer);
    if (r.optPlayVcd >= 0)
        selectOptPlayVcd(r.optPlayVcd);
    // From now on the controls hold the values.
    m_record = PageRecord();
}

void FormMain::ShowMainWindow(bool show)
{
    buildControls();
    if (show)
        m_zoom->show();
    else
        m_zoom->hide();
    SetTrayIcon(optStartupMinimizeToTray());
}

bool FormMain::isMainWindowVisible() const
{
    return m_zoom->isVisibleOrShowing();
}

void FormMain::showForLaterStart()
{
    if (!isMainWindowVisible()) {
        ShowMainWindow(true);
        return;
    }
    raise();
    activateWindow();
}

void FormMain::SetTrayIcon(bool add)
{
    if (add)
        m_services.tray.add();
    else
        m_services.tray.remove();
}

void FormMain::TrayCallback(int mouseMessage)
{
    if (mouseMessage == TrayIcon::leftButtonUp)
        ShowMainWindow(!isMainWindowVisible());
}

void FormMain::FormClose()
{
    ShowMainWindow(false);
}

void FormMain::closeEvent(QCloseEvent* event)
{
    SetTrayIcon(false);
    event->accept();
    m_services.endProgram();
}

void FormMain::TabButton1_Click(int index)
{
    buildControls();
    m_switcher.TabButton1_Click(index);
}

void FormMain::setPageVisible(int page, bool visible)
{
    frameMain(page)->setVisible(visible);
}

void FormMain::ShowUnclick(int page)
{
    TabButton1(page).ShowUnclick();
}

void FormMain::pageLeft(int page)
{
    if (page == 4)
        m_timer->tmrTime.stop();
    // The uptime is only seen on its page, so it does not tick behind it.
    if (page == 7)
        m_about->tmrWindowsRunning.stop();
}

void FormMain::ShowTab(int page)
{
    QString text;
    switch (page) {
    case 0:
        text = m_services.sound.count() > 0 ? QStringLiteral("Volume control options.")
                                            : QStringLiteral("Sound card is not installed in your system.");
        break;
    case 1:
        text = QStringLiteral("Edit shutdown hotkeys.");
        break;
    case 2:
        if (appCount() > 0)
            selectApp(appCount() - 1);
        text = QStringLiteral("Add or remove application shortcuts.");
        break;
    case 3:
        text = QStringLiteral("CD ROM options.");
        break;
    case 4:
        // Draws the time at once and starts the clock.
        tmrTime_Timer();
        text = QStringLiteral("Timer options.");
        break;
    case 5:
        text = QStringLiteral("Startup settings.");
        break;
    case 6:
        m_misc->imgPlayer->setPixmap(m_timer->imgTimerAppPath->pixmap());
        text = QStringLiteral("Miscellaneous options.");
        break;
    case 7:
        tmrWindowsRunning_Timer();
        m_about->imgAbout[0]->setPixmap(m_welcome[1]->pixmap());
        text = QStringLiteral("About.");
        break;
    default:
        return;
    }
    setStatus(text.toStdString());
}

void FormMain::showDigits(const std::string& digits, const std::vector<QLabel*>& images)
{
    for (size_t i = 0; i < images.size() && i < digits.size(); ++i) {
        images[i]->setPixmap(m_timer->imgNumber.at(size_t(digits[i] - '0'))->pixmap());
        // A screen reader reads the digit the picture shows.
        images[i]->setAccessibleName(QString(QChar(digits[i])));
    }
}

// Each display ticks again when its next second begins.
void FormMain::tmrTime_Timer()
{
    const DisplayReading reading = ReadClock(m_services.clock);
    showDigits(reading.digits, std::vector<QLabel*>(m_timer->imgTime.begin(), m_timer->imgTime.begin() + 6));
    m_timer->tmrTime.start(reading.nextChangeMs);
}

void FormMain::tmrWindowsRunning_Timer()
{
    const DisplayReading reading = ReadUptime(m_services.clock);
    showDigits(reading.digits,
        std::vector<QLabel*>(m_about->imgWindowsRunning.begin(), m_about->imgWindowsRunning.end()));
    m_about->tmrWindowsRunning.start(reading.nextChangeMs);
}

void FormMain::comboApp_Click(int n)
{
    if (n < 0 || n >= appCount())
        return;
    showAppDetails(n);
    setStatus(appTitle(n));
}

void FormMain::showAppDetails(int n)
{
    m_apps->lstAppPath->setCurrentRow(n);
    m_apps->lstAppKey->setCurrentRow(n);
    m_apps->txtAppPath->setText(m_apps->lstAppPath->item(n)->text());
    m_apps->txtAppKey->setText(m_apps->lstAppKey->item(n)->text());
    DrawProgramIcon(*m_apps->picAppIcon, m_apps->txtAppPath->Text().toStdString(), m_services.icons);
}

bool FormMain::cdDriveMissing() const
{
    return m_cdDriveKnown && m_cdDrive.empty();
}

bool FormMain::selectApplication(int n)
{
    if (n < 0 || n >= appCount())
        return false;
    selectApp(n);
    return true;
}

std::string FormMain::selectedApplicationPath() const
{
    const int n = selectedApp();
    return n >= 0 ? appPath(n) : std::string();
}

// SettingsPages: over the record until the controls are built, then over
// the controls.

int FormMain::chkStartupAuto() const
{
    if (!controlsBuilt())
        return m_record.chkStartupAuto;
    return m_startup->chkStartupAuto->isChecked() ? 1 : 0;
}

void FormMain::setChkStartupAuto(int value)
{
    if (!controlsBuilt())
        m_record.chkStartupAuto = value == 1 ? 1 : 0;
    else
        m_startup->chkStartupAuto->setChecked(value == 1);
}

bool FormMain::optStartupMinimizeToTray() const
{
    if (!controlsBuilt())
        return m_record.optStartup == 0;
    return m_startup->optStartup[0]->isChecked();
}

void FormMain::selectOptStartup(int index)
{
    if (!controlsBuilt())
        m_record.optStartup = optionIndex(index, 2);
    else
        m_startup->optStartup.at(size_t(index))->setChecked(true);
}

std::string FormMain::txtShutdown(int index) const
{
    if (!controlsBuilt())
        return m_record.txtShutdown.at(size_t(index));
    return m_shutdown->txtShutdown.at(size_t(index))->Text().toStdString();
}

void FormMain::setTxtShutdown(int index, const std::string& text)
{
    if (!controlsBuilt())
        m_record.txtShutdown.at(size_t(index)) = text;
    else
        m_shutdown->txtShutdown.at(size_t(index))->setText(qs(text));
}

int FormMain::chkShutdownWarn() const
{
    if (!controlsBuilt())
        return m_record.chkShutdownWarn;
    return m_shutdown->chkShutdownWarn->isChecked() ? 1 : 0;
}

void FormMain::setChkShutdownWarn(int value)
{
    if (!controlsBuilt())
        m_record.chkShutdownWarn = value == 1 ? 1 : 0;
    else
        m_shutdown->chkShutdownWarn->setChecked(value == 1);
}

void FormMain::showCDDrive(const std::string& root)
{
    // The CD actions read the drive from here, never from the caption.
    m_cdDrive = root;
    m_cdDriveKnown = true;
    if (controlsBuilt())
        showCDDriveOnPage();
}

void FormMain::showCDDriveOnPage()
{
    m_cd->imgCDDrive[1]->setHidden(!m_cdDrive.empty());
    if (m_cdDrive.empty())
        m_cd->lblCDDrive->setText(QStringLiteral("No CD Rom is available in your system."));
    else
        m_cd->lblCDDrive->setText(QStringLiteral("Your CD-ROM Drive is : ") + qs(m_cdDrive));
    m_cd->lblCDDrive->adjustSize();
}

std::string FormMain::txtCDDrive(int index) const
{
    if (!controlsBuilt())
        return m_record.txtCDDrive.at(size_t(index));
    return m_cd->txtCDDrive.at(size_t(index))->Text().toStdString();
}

void FormMain::setTxtCDDrive(int index, const std::string& text)
{
    if (!controlsBuilt())
        m_record.txtCDDrive.at(size_t(index)) = text;
    else
        m_cd->txtCDDrive.at(size_t(index))->setText(qs(text));
}

int FormMain::chkAutoPlay() const
{
    if (!controlsBuilt())
        return m_record.chkAutoPlay;
    return m_cd->chkAutoPlay->isChecked() ? 1 : 0;
}

void FormMain::setChkAutoPlay(int value)
{
    if (controlsBuilt()) {
        // The box's toggled signal runs the handler.
        m_cd->chkAutoPlay->setChecked(value == 1);
        return;
    }
    const int ticked = value == 1 ? 1 : 0;
    if (ticked == m_record.chkAutoPlay)
        return;
    m_record.chkAutoPlay = ticked;
    if (m_chkAutoPlayClick)
        m_chkAutoPlayClick(ticked == 1);
}

std::string FormMain::txtVolume(int index) const
{
    if (!controlsBuilt())
        return m_record.txtVolume.at(size_t(index));
    return m_volume->txtVolume.at(size_t(index))->Text().toStdString();
}

void FormMain::setTxtVolume(int index, const std::string& text)
{
    if (!controlsBuilt())
        m_record.txtVolume.at(size_t(index)) = text;
    else
        m_volume->txtVolume.at(size_t(index))->setText(qs(text));
}

int FormMain::comboColors(int index) const
{
    if (!controlsBuilt())
        return m_record.comboColors.at(size_t(index));
    return m_volume->comboColors.at(size_t(index))->currentIndex();
}

void FormMain::setComboColors(int index, int position)
{
    if (!controlsBuilt()) {
        // As the list does, a position outside it chooses nothing.
        const bool inList = position >= 0 && size_t(position) < colourNames().size();
        m_record.comboColors.at(size_t(index)) = inList ? position : -1;
    } else {
        m_volume->comboColors.at(size_t(index))->setCurrentIndex(position);
    }
}

int FormMain::appCount() const
{
    if (!controlsBuilt())
        return int(m_record.apps.size());
    return m_apps->comboApp->count();
}

std::string FormMain::appTitle(int n) const
{
    if (!controlsBuilt())
        return n >= 0 && n < appCount() ? m_record.apps[size_t(n)].title : std::string();
    return m_apps->comboApp->itemText(n).toStdString();
}

std::string FormMain::appPath(int n) const
{
    if (!controlsBuilt())
        return n >= 0 && n < appCount() ? m_record.apps[size_t(n)].path : std::string();
    const QListWidgetItem* item = m_apps->lstAppPath->item(n);
    return item ? item->text().toStdString() : std::string();
}

std::string FormMain::appKey(int n) const
{
    if (!controlsBuilt())
        return n >= 0 && n < appCount() ? m_record.apps[size_t(n)].key : std::string();
    const QListWidgetItem* item = m_apps->lstAppKey->item(n);
    return item ? item->text().toStdString() : std::string();
}

void FormMain::addApp(const std::string& title, const std::string& path, const std::string& key)
{
    if (!controlsBuilt()) {
        m_record.apps.push_back({ title, path, key });
        return;
    }
    m_apps->lstAppPath->addItem(qs(path));
    m_apps->lstAppKey->addItem(qs(key));
    const QSignalBlocker quiet(m_apps->comboApp); // adding selects nothing
    m_apps->comboApp->addItem(qs(title));
    m_apps->comboApp->setCurrentIndex(-1);
}

void FormMain::selectApp(int n)
{
    if (!controlsBuilt()) {
        // As the list does, a position outside it selects nothing.
        const bool inList = n >= 0 && n < appCount();
        m_record.selectedApp = inList ? n : -1;
        if (inList)
            setStatus(appTitle(n));
    } else if (m_apps->comboApp->currentIndex() == n) {
        comboApp_Click(n);
    } else {
        m_apps->comboApp->setCurrentIndex(n);
    }
}

int FormMain::selectedApp() const
{
    if (!controlsBuilt())
        return m_record.selectedApp;
    return m_apps->comboApp->currentIndex();
}

// The list commands only come from the page's buttons, so they work on the
// controls.

void FormMain::removeApp(int n)
{
    buildControls();
    // Quiet, so the click handler never sees the lists out of step.
    const QSignalBlocker quiet(m_apps->comboApp);
    m_apps->comboApp->removeItem(n);
    delete m_apps->lstAppPath->takeItem(n);
    delete m_apps->lstAppKey->takeItem(n);
    m_apps->comboApp->setCurrentIndex(-1);
    m_apps->lstAppPath->setCurrentRow(-1);
    m_apps->lstAppKey->setCurrentRow(-1);
}

void FormMain::setAppKey(int n, const std::string& key)
{
    buildControls();
    QListWidgetItem* item = m_apps->lstAppKey->item(n);
    if (item == nullptr)
        return;
    item->setText(qs(key));
    if (m_apps->comboApp->currentIndex() == n)
        m_apps->txtAppKey->setText(qs(key));
}

std::string FormMain::txtAppKey() const
{
    if (!controlsBuilt()) {
        const int n = m_record.selectedApp;
        return n >= 0 ? m_record.apps[size_t(n)].key : std::string();
    }
    return m_apps->txtAppKey->Text().toStdString();
}

void FormMain::clearAppDetails()
{
    buildControls();
    m_apps->txtAppKey->setText(QString());
    m_apps->txtAppPath->setText(QString());
    DrawProgramIcon(*m_apps->picAppIcon, {}, m_services.icons);
}

void FormMain::beep()
{
    QApplication::beep();
}

std::string FormMain::txtTimer(int index) const
{
    if (!controlsBuilt())
        return m_record.txtTimer.at(size_t(index));
    return m_timer->txtTimer.at(size_t(index))->Text().toStdString();
}

void FormMain::setTxtTimer(int index, const std::string& text)
{
    if (!controlsBuilt())
        m_record.txtTimer.at(size_t(index)) = text;
    else
        m_timer->txtTimer.at(size_t(index))->setText(qs(text));
}

int FormMain::optTimer() const
{
    if (!controlsBuilt())
        return m_record.optTimer;
    for (int i = 0; i < 3; ++i)
        if (m_timer->optTimer[size_t(i)]->isChecked())
            return i;
    return -1;
}

void FormMain::selectOptTimer(int index)
{
    if (!controlsBuilt())
        m_record.optTimer = optionIndex(index, 3);
    else
        m_timer->optTimer.at(size_t(index))->setChecked(true);
}

std::string FormMain::txtTimerAppPath() const
{
    if (!controlsBuilt())
        return m_record.txtTimerAppPath;
    return m_timer->txtTimerAppPath->Text().toStdString();
}

void FormMain::setTxtTimerAppPath(const std::string& text)
{
    if (!controlsBuilt())
        m_record.txtTimerAppPath = text;
    else
        m_timer->txtTimerAppPath->setText(qs(text));
}

std::string FormMain::txtPlayer() const
{
    if (!controlsBuilt())
        return m_record.txtPlayer;
    return m_misc->txtPlayer->Text().toStdString();
}

void FormMain::setTxtPlayer(const std::string& text)
{
    if (!controlsBuilt())
        m_record.txtPlayer = text;
    else
        m_misc->txtPlayer->setText(qs(text));
}

bool FormMain::optPlayVcdSystemPlayer() const
{
    if (!controlsBuilt())
        return m_record.optPlayVcd == 0;
    return m_misc->optPlayVcd[0]->isChecked();
}

void FormMain::selectOptPlayVcd(int index)
{
    if (!controlsBuilt())
        m_record.optPlayVcd = optionIndex(index, 2);
    else
        m_misc->optPlayVcd.at(size_t(index))->setChecked(true);
}

void FormMain::setStatus(const std::string& text)
{
    qCDebug(lcCore) << "status:" << qs(text);
    m_status = text;
    if (m_lblStatus)
        m_lblStatus->setText(qs(text));
}

void FormMain::showTimerArmed(bool armed)
{
    buildControls();
    for (TextBox* box : m_timer->txtTimer)
        box->setEnabled(!armed);
    m_timer->txtTimerAppPath->setEnabled(!armed);
    m_timer->cmdTimer->setCaption(armed ? QStringLiteral("Disable Timer") : QStringLiteral("Enable Timer"));
}

void FormMain::startTmrTimer(int delayMs)
{
    buildControls();
    m_timer->tmrTimer.start(delayMs);
}

void FormMain::stopTmrTimer()
{
    buildControls();
    m_timer->tmrTimer.stop();
}

void FormMain::focusCmdTimer()
{
    buildControls();
    m_timer->cmdTimer->setFocus();
}

void FormMain::showTimerAppPathNormal()
{
    buildControls();
    m_timer->txtTimerAppPath->ShowNormal();
}
