/*
 * Builds each settings page's controls in its constructor. The controls are placed by twip
 * coordinates through the PageControls makers, and the ones other code reads are stored in the
 * page's public members. Captions that are not read again are only parented to the page. Helpers
 * here add skinned drop-down lists, one-pixel grey rules and one-second single-shot timers for the
 * pages that tick. No values are filled in here: text boxes start empty, and combo boxes and
 * option groups start with nothing chosen.
 */
#include "core/Pages.h"

#include "controls/CommandButton.h"
#include "controls/Shape.h"
#include "controls/SkinComboBox.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "core/PageControls.h"
#include "core/Pictures.h"
#include "volume/ColourNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace PageControls;

namespace {

// The grey of the rules and of the Startup page's frame.
const QColor grey(128, 128, 128);

// The list takes its own back colour, black unless one is given; the Apps page passes dark blue.
QComboBox* dropDownList(
    QWidget* parent, double left, double top, double width, double height, const QColor& back = Qt::black)
{
    auto* combo = new SkinComboBox(parent, back);
    place(combo, left, top, width, height);
    return combo;
}

// The rule runs from x1 to x2 at height y and is one pixel thick, because its height is one pixel
// in twips.
void horizontalLine(QWidget* parent, double x1, double y, double x2)
{
    auto* line = new Shape(parent, Shape::Kind::HorizontalLine, grey);
    place(line, x1, y, x2 - x1, Twips::perPixel);
}

// The page timers follow the second: each tick asks for the next one, timed
// to the millisecond.
void secondTicker(QTimer& timer)
{
    // Single-shot: the timer fires once per start, so nothing fires again until it is started
    // anew.
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000);
}

} // namespace

Page::Page(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    place(this, frameLeft, frameTop, frameWidth, frameHeight);
}

VolumePage::VolumePage(QWidget* parent)
    : Page(parent)
{
    label(this, QStringLiteral("Increase volume : "), 480, 375);
    // Three boxes: the increase key, the decrease key, and at index 2 the step size.
    txtVolume[0] = textBox(this, QString(), 2400, 330, 2055);
    label(this, QStringLiteral("Decrease volume : "), 480, 855);
    txtVolume[1] = textBox(this, QString(), 2400, 810, 2055);
    label(this, QStringLiteral("Increase/decrease volume in steps of : "), 240, 1335);
    txtVolume[2] = textBox(this, QString(), 3600, 1290, 855);
    QStringList colours;
    // The list items follow colourNames() in order, so a combo index is a position in that list.
    for (std::string_view name : colourNames())
        colours << QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QString captions[] = { QStringLiteral("Volume in range : "), QStringLiteral("Out of range : ") };
    for (int i = 0; i < 2; ++i) {
        // Rows are 480 twips apart; i = 1 gives y = 2340, with the caption at 2385 and the swatch
        // at 2318.
        const double y = 1860 + i * 480;
        label(this, captions[i], 480, y + 45);
        comboColors[i] = dropDownList(this, 2400, y, 1575, 330);
        comboColors[i]->addItems(colours);
        // No colour is chosen at first, and the swatch beside the list starts grey.
        comboColors[i]->setCurrentIndex(-1);
        lblVolumeColor[i] = new QLabel(this);
        lblVolumeColor[i]->setAutoFillBackground(true);
        lblVolumeColor[i]->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128);"));
        place(lblVolumeColor[i], 4080, y - 22, 375, 375);
    }
    cmdSaveVolumeSettings = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

ShutdownPage::ShutdownPage(QWidget* parent)
    : Page(parent)
{
    const QString actions[] = { QStringLiteral("Shutdown : "), QStringLiteral("Reboot : "),
        QStringLiteral("Logoff : "), QStringLiteral("Standby : ") };
    for (int i = 0; i < 4; ++i) {
        // Rows are 600 twips apart, and row i pairs power picture i with caption i; for example i
        // = 3 is Standby at y = 1920.
        const double y = 120 + i * 600;
        imgShutdown[size_t(i)] = image(this, Pictures::powerAction(i, devicePixelRatioF()), 480, y, 480, 480);
        label(this, actions[i], 1200, y + 135);
        txtShutdown[size_t(i)] = textBox(this, QString(), 2400, y + 75, 2055);
    }
    chkShutdownWarn = checkBox(this, QStringLiteral("Enable warning window"), 1200, 2550, 2655, 255);
    cmdShutdown = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

AppsPage::AppsPage(QWidget* parent)
    : Page(parent)
{
    lstAppPath = new QListWidget(this);
    place(lstAppPath, 120, 120, 1335, 225);
    lstAppKey = new QListWidget(this);
    place(lstAppKey, 1560, 120, 1215, 225);
    // Never shown: they only keep the paths and hotkeys in step with the
    // titles, so they need no font of their own.
    lstAppPath->hide();
    lstAppKey->hide();
    // The icon picture starts empty.
    picAppIcon = image(this, QPixmap(), 800, 280, 480, 480);
    comboApp = dropDownList(this, 1800, 360, 2055, 345, QColor(0, 0, 128));
    label(this, QStringLiteral("File Path : "), 530, 1110);
    txtAppPath = textBox(this, QString(), 1440, 1080, 3135);
    // The path and key boxes are disabled, so they show their values but can't be typed into.
    txtAppPath->setEnabled(false);
    label(this, QStringLiteral("Shortcut Key : "), 230, 1720);
    txtAppKey = textBox(this, QString(), 1440, 1680, 3135);
    txtAppKey->setEnabled(false);
    cmdAppAddNew = commandButton(this, QStringLiteral("Add New"), 240, 2400, 1335);
    cmdAppEdit = commandButton(this, QStringLiteral("Edit"), 1800, 2400, 1335);
    cmdAppRemove = commandButton(this, QStringLiteral("Remove"), 3360, 2400, 1335);
    cmdAppSearch
        = commandButton(this, QStringLiteral("Automatically search and add programs"), 240, 3000, 4455);
}

CDPage::CDPage(QWidget* parent)
    : Page(parent)
{
    imgCDDrive[0] = image(this, Pictures::cdDrive(devicePixelRatioF()), 720, 120, 480, 480);
    // The red cross shares the drive picture's place and starts hidden, so the drive picture shows
    // first.
    imgCDDrive[1] = image(this, Pictures::redCross(devicePixelRatioF()), 720, 120, 480, 480);
    imgCDDrive[1]->hide();
    lblCDDrive = label(this, QStringLiteral("Your CD-ROM Drive is : "), 1440, 270);
    const QString captions[] = { QStringLiteral("Eject CD Tray : "), QStringLiteral("Close CD Tray : "),
        QStringLiteral("Play Video CD :") };
    for (int i = 0; i < 3; ++i) {
        // Rows are 480 twips apart, each with its caption 45 twips lower than its box.
        const double y = 840 + i * 480;
        label(this, captions[i], 720, y + 45);
        txtCDDrive[size_t(i)] = textBox(this, QString(), 2400, y, 2055);
    }
    chkAutoPlay = checkBox(this, QStringLiteral("Auto play video CD"), 1200, 2400, 3255, 255);
    cmdSaveCDSettings = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

TimerPage::TimerPage(QWidget* parent)
    : Page(parent)
{
    label(this, QStringLiteral("Current time : "), 480, 140);
    frameTime = new QWidget(this);
    place(frameTime, 1800, 140, 1695, 255);
    // Six digit pictures for hours, minutes and seconds sit in pairs at 0/200, 570/770 and
    // 1150/1350, with the colons at 430 and 1000 between the pairs; all start as 0.
    const double digitLefts[] = { 0, 200, 570, 770, 1150, 1350 };
    for (int i = 0; i < 6; ++i)
        imgTime[size_t(i)] = image(frameTime, Pictures::digit(0, devicePixelRatioF()), digitLefts[i], 0, 195, 255);
    imgTime[6] = image(frameTime, Pictures::colon(devicePixelRatioF()), 430, 0, 105, 255);
    imgTime[7] = image(frameTime, Pictures::colon(devicePixelRatioF()), 1000, 0, 105, 255);

    label(this, QStringLiteral("Timer at : "), 720, 645);
    const double boxLefts[] = { 1800, 2375, 2935 };
    for (int i = 0; i < 3; ++i) {
        txtTimer[size_t(i)] = textBox(this, QString(), boxLefts[i], 600, 420);
        // Two characters per box: hours, minutes and seconds, in that order.
        txtTimer[size_t(i)]->setMaxLength(2);
    }
    label(this, QStringLiteral(" : "), 2235, 645);
    label(this, QStringLiteral(" : "), 2800, 645);

    optTimer[0] = optionButton(this, QStringLiteral("Shutdown"), 840, 1440, 1575, 255);
    optTimer[1] = optionButton(this, QStringLiteral("Reboot"), 3000, 1440, 1575, 255);
    optTimer[2] = optionButton(this, QStringLiteral("Open application"), 1680, 1800, 2055, 255);
    imgTimerAppPath = image(this, Pictures::application(devicePixelRatioF()), 600, 2145, 480, 480);
    txtTimerAppPath = textBox(this, QString(), 1200, 2220, 3375);
    cmdTimer = commandButton(this, QStringLiteral("Enable Timer"), 480, 3000, 4095);
    // The keyboard goes from the time to its button; the program's box,
    // which opens a file dialog when it gets the focus, comes last.
    setTabOrder(txtTimer[2], cmdTimer);

    // Ten hidden pictures, where entry d holds the picture of digit d.
    for (int d = 0; d < 10; ++d) {
        imgNumber[size_t(d)] = image(this, Pictures::digit(d, devicePixelRatioF()), 0, 0, 195, 255);
        imgNumber[size_t(d)]->hide();
    }
    // Both timers are only set up here; neither is started.
    secondTicker(tmrTimer);
    secondTicker(tmrTime);
}

StartupPage::StartupPage(QWidget* parent)
    : Page(parent)
{
    chkStartupAuto
        = checkBox(this, QStringLiteral("Start automatically with the windows"), 840, 360, 3255, 195);
    auto* frame = new Shape(this, Shape::Kind::Rectangle, grey);
    place(frame, 360, 960, 4095, 1215);
    // The caption sits at 840, across the frame's top edge at 960. Made after the frame, it stacks
    // above it, and its filled background covers the line behind the text.
    label(this, QStringLiteral(" After startup : "), 480, 840)->setAutoFillBackground(true);
    optStartup[0] = optionButton(this, QStringLiteral("Minimize to tray"), 1440, 1200, 2175, 255);
    optStartup[1] = optionButton(this, QStringLiteral("Hide the application"), 1440, 1680, 2175, 255);
    Image2 = image(this, Pictures::application(devicePixelRatioF()), 240, 2400, 480, 480);
    auto* hint = new QLabel(QStringLiteral("Press Win + Q to hide/unhide the tallowick"), this);
    place(hint, 840, 2520, 3735, 255);
    cmdStartupSave = commandButton(this, QStringLiteral("Save New Settings"), 720, 3000, 3615);
}

MiscPage::MiscPage(QWidget* parent)
    : Page(parent)
{
    label(this, QStringLiteral(" Play viedo file with : "), 240, 240);
    picPlayer = image(this, QPixmap(), 840, 650, 495, 495);
    optPlayVcd[0] = optionButton(this, QStringLiteral("Windows Media Player"), 1680, 660, 2655, 255);
    optPlayVcd[1] = optionButton(this, QStringLiteral("Other"), 1680, 1020, 1215, 255);
    imgPlayer = image(this, QPixmap(), 840, 1410, 480, 480);
    txtPlayer = textBox(this, QString(), 1680, 1470, 2895);
    cmdLoadDefaultSettings = commandButton(this, QStringLiteral("Load Default Settings"), 720, 2400, 3615);
    cmdSaveMisc = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

AboutPage::AboutPage(QWidget* parent)
    : Page(parent)
{
    // The first picture starts empty.
    imgAbout[0] = image(this, QPixmap(), 690, 310, 3360, 345);
    imgAbout[1] = image(this, Pictures::aboutPicture(devicePixelRatioF()), 920, 720, 2880, 765);
    // The version and the licence, until the project has addresses of its own.
    lblVersion = label(this, QStringLiteral("Version 1.0"), 960, 1650);
    lblLicence = label(this, QStringLiteral("Licence: GPL-3.0-or-later"), 960, 1970);
    horizontalLine(this, 200, 2400, 4680);
    QLabel* heading = label(this, QStringLiteral("Windows has been running for :"), 1080, 2670);
    QFont larger = heading->font();
    larger.setPointSizeF(9.75);
    heading->setFont(larger);
    heading->adjustSize();

    frameWindowsRunning = new QWidget(this);
    place(frameWindowsRunning, 240, 3100, 4575, 375);
    // Eight digits in four pairs for days, hours, minutes and seconds, each pair followed by its
    // unit caption; for example the day digits sit at 0 and 195, with " days, " at 400.
    const double digitLefts[] = { 0, 195, 950, 1145, 1980, 2180, 3210, 3410 };
    for (int i = 0; i < 8; ++i)
        imgWindowsRunning[size_t(i)]
            = image(frameWindowsRunning, Pictures::digit(0, devicePixelRatioF()), digitLefts[i], 0, 195, 255);
    const double unitLefts[] = { 400, 1350, 2390, 3615 };
    const QString units[] = { QStringLiteral(" days, "), QStringLiteral(" hours, "),
        QStringLiteral(" minutes, "), QStringLiteral(" seconds") };
    for (int i = 0; i < 4; ++i)
        label(frameWindowsRunning, units[i], unitLefts[i], 0);
    // The timer is set up here but not started.
    secondTicker(tmrWindowsRunning);
}
