/*
 * Builds the About page: a picture area, the version and licence labels, a rule, and a row of
 * eight digit labels with unit labels for the system uptime. The digits start at zero. While the
 * page is shown, its timer redraws the uptime from the clock through the timer page's digit
 * drawing, and leaving the page stops the timer.
 */
#include "core/pages/AboutPage.h"

#include "core/Pictures.h"
#include "core/pages/PageControls.h"
#include "core/pages/TimerPage.h"
#include "timer/ClockDisplays.h"

#include <QLabel>

using namespace PageControls;

AboutPage::AboutPage(QWidget* parent, const Clock& clock, const TimerPage& digits)
    : Page(parent)
    , m_clock(clock)
    , m_digits(digits)
{
    // Starts empty; shown() puts the welcome banner here.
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
    // Resizes the label to fit the larger font; without it the text would be clipped to its
    // earlier size.
    heading->adjustSize();

    frameWindowsRunning = new QWidget(this);
    place(frameWindowsRunning, 240, 3100, 4575, 375);
    // Two digits per unit, each 195 wide; days take 0 and 195, and the " days, " label starts at
    // 400.
    const double digitLefts[] = { 0, 195, 950, 1145, 1980, 2180, 3210, 3410 };
    for (int i = 0; i < 8; ++i)
        imgWindowsRunning[size_t(i)]
            = image(frameWindowsRunning, Pictures::digit(0, devicePixelRatioF()), digitLefts[i], 0, 195, 255);
    const double unitLefts[] = { 400, 1350, 2390, 3615 };
    const QString units[] = { QStringLiteral(" days, "), QStringLiteral(" hours, "),
        QStringLiteral(" minutes, "), QStringLiteral(" seconds") };
    for (int i = 0; i < 4; ++i)
        label(frameWindowsRunning, units[i], unitLefts[i], 0);
    secondTicker(tmrWindowsRunning);
    connect(&tmrWindowsRunning, &QTimer::timeout, this, &AboutPage::showUptime);
}

// The uptime ticks again when its next second begins.
void AboutPage::showUptime()
{
    const DisplayReading reading = ReadUptime(m_clock);
    m_digits.showDigits(reading.digits, imgWindowsRunning);
    // Waits the reading's own delay to the next change instead of a fixed period, so each tick
    // lands when the shown time moves on.
    tmrWindowsRunning.start(reading.nextChangeMs);
}

std::string AboutPage::shown()
{
    // The uptime is drawn at once instead of after the first timeout.
    showUptime();
    imgAbout[0]->setPixmap(Pictures::welcomeBanner(devicePixelRatioF()));
    return "About.";
}

void AboutPage::left()
{
    // Stops the redraws while the page is not shown.
    tmrWindowsRunning.stop();
}
