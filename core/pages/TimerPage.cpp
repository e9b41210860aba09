/*
 * Builds the Timer page: a live clock drawn with digit pictures, three two-character boxes for the
 * time, three actions, a program path box and the enable button. A hidden set of ten digit
 * pictures, one per digit, is the source that showDigits copies into the clock. The About page
 * draws its digits from this page too. The clock ticks only while the page is seen, since shown
 * starts it and left stops it. The button toggles the scheduled timer, whose armedChanged signal
 * locks or unlocks the time and path boxes.
 */
#include "core/pages/TimerPage.h"

#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/Pictures.h"
#include "core/pages/PageBinding.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageControls.h"
#include "settings/SettingsPages.h"
#include "timer/ClockDisplays.h"
#include "timer/ScheduledTimer.h"

#include <QLabel>
#include <QRadioButton>

using namespace PageControls;
using namespace PageBinding;

TimerPage::TimerPage(QWidget* parent, const Clock& clock)
    : Page(parent)
    , m_clock(clock)
{
    label(this, QStringLiteral("Current time : "), 480, 140);
    frameTime = new QWidget(this);
    place(frameTime, 1800, 140, 1695, 255);
    // Three pairs of digit places inside frameTime, with gaps left for the two colons at 430 and
    // 1000.
    const double digitLefts[] = { 0, 200, 570, 770, 1150, 1350 };
    for (int i = 0; i < 6; ++i)
        imgTime[size_t(i)]
            = image(frameTime, Pictures::digit(0, devicePixelRatioF()), digitLefts[i], 0, 195, 255);
    imgTime[6] = image(frameTime, Pictures::colon(devicePixelRatioF()), 430, 0, 105, 255);
    imgTime[7] = image(frameTime, Pictures::colon(devicePixelRatioF()), 1000, 0, 105, 255);

    label(this, QStringLiteral("Timer at : "), 720, 645);
    const double boxLefts[] = { 1800, 2375, 2935 };
    for (int i = 0; i < 3; ++i) {
        txtTimer[size_t(i)] = textBox(this, QString(), boxLefts[i], 600, 420);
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

    for (int d = 0; d < 10; ++d) {
        // These pictures are hidden and placed at 0,0. They are never shown, only read by
        // showDigits, so digit d is always imgNumber[d].
        imgNumber[size_t(d)] = image(this, Pictures::digit(d, devicePixelRatioF()), 0, 0, 195, 255);
        imgNumber[size_t(d)]->hide();
    }
    secondTicker(tmrTime);
    connect(&tmrTime, &QTimer::timeout, this, &TimerPage::showTime);
}

// Each digit character picks its picture: '7' - '0' gives 7, which selects imgNumber[7]. The loop
// stops at the shorter of the string and the span, and at() throws for a character that is not a
// digit.
void TimerPage::showDigits(const std::string& digits, std::span<QLabel* const> images) const
{
    for (size_t i = 0; i < images.size() && i < digits.size(); ++i) {
        images[i]->setPixmap(imgNumber.at(size_t(digits[i] - '0'))->pixmap());
        // A screen reader reads the digit the picture shows.
        images[i]->setAccessibleName(QString(QChar(digits[i])));
    }
}

// The clock ticks again when its next second begins.
void TimerPage::showTime()
{
    const DisplayReading reading = ReadClock(m_clock);
    // Only the first six pictures are digits; entries 6 and 7 are the colons and keep their
    // picture.
    showDigits(reading.digits, std::span<QLabel* const>(imgTime.data(), 6));
    // The next tick comes when the reading says the shown digits will change, not a fixed second
    // later.
    tmrTime.start(reading.nextChangeMs);
}

void TimerPage::bind(const SettingsPages& models)
{
    TimerModel& model = models.timer;
    follow(model, this, [this, &model] {
        for (int i = 0; i < 3; ++i)
            showText(txtTimer[size_t(i)], model.txtTimer(i));
        showOption(optTimer, model.optTimer());
        showText(txtTimerAppPath, model.txtTimerAppPath());
    });
    bindTexts(txtTimer, [&model](int i, const std::string& text) { model.setTxtTimer(i, text); });
    onChoose(optTimer, [&model](int i) { model.selectOptTimer(i); });
    onEdit(txtTimerAppPath, [&model](const std::string& text) { model.setTxtTimerAppPath(text); });
}

void TimerPage::connectCommands(const PageCommands& commands)
{
    connectTimer(commands.scheduledTimer);
}

void TimerPage::connectTimer(ScheduledTimer& timer)
{
    QObject::connect(cmdTimer, &CommandButton::Click, [&timer] { timer.toggle(); });
    QObject::connect(&timer, &ScheduledTimer::armedChanged, this, &TimerPage::showArmed);
    // The box gains the focus only while it is enabled. The button holds
    // the focus while the file dialog runs, and the box gets its normal
    // look back afterwards.
    QObject::connect(txtTimerAppPath, &TextBox::FocusGained, this, [this, &timer] {
        cmdTimer->setFocus();
        timer.pickApplication();
        txtTimerAppPath->ShowNormal();
    });
}

void TimerPage::showArmed(bool armed)
{
    // While the timer is armed, the time and path cannot be edited, and the button's caption
    // offers to disable it.
    for (TextBox* box : txtTimer)
        box->setEnabled(!armed);
    txtTimerAppPath->setEnabled(!armed);
    cmdTimer->setCaption(armed ? QStringLiteral("Disable Timer") : QStringLiteral("Enable Timer"));
}

std::string TimerPage::shown()
{
    // The clock is drawn at once rather than a second later, and this first call starts the chain
    // of ticks.
    showTime();
    return "Timer options.";
}

void TimerPage::left()
{
    // Stopping is enough, because the next shown() restarts the chain from a fresh reading.
    tmrTime.stop();
}
