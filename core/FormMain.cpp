/*
 * Builds and runs the main window: a skinned black window with a tab column, eight settings pages
 * and a status line, scaled open and shut by a zoom animation. The constructor only sets a first
 * size. prepareWindow must run next, because it creates the zoom that showWindow and
 * isMainWindowVisible use. buildControls builds the controls once, on the first show, tab pick or
 * control accessor, then binds them to the page models, lays them out and connects any stored page
 * commands. Tab clicks go through the PageSwitcher, which calls back through the PageView
 * overrides to show, leave and enter pages.
 */
#include "core/FormMain.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/Shape.h"
#include "controls/SkinnedWindow.h"
#include "controls/StatusBarLabel.h"
#include "controls/StatusLine.h"
#include "controls/TabButton.h"
#include "controls/Twips.h"
#include "controls/ZoomAnimation.h"
#include "core/Pictures.h"
#include "core/StatusText.h"
#include "core/pages/PageControls.h"
#include "core/pages/Pages.h"
#include "platform/TrayIcon.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace PageControls;

namespace {

// A child widget paints its palette's Window colour only with auto-fill on, so both steps are
// needed.
void setBackColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// The window takes the focus. Its first size of 12000 by 9000 twips is replaced by prepareWindow's
// design size.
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
    // controlsBuilt tests the title bar, which buildWindow makes last, so every later call returns
    // here.
    if (controlsBuilt())
        return;
    buildWindow();
    // Pages are bound before layOut and before their commands are connected. Commands are
    // connected here only if setPageCommands stored them earlier.
    for (Page* page : m_pages)
        page->bind(m_services.pages);
    layOut();
    if (m_commands)
        for (Page* page : m_pages)
            page->connectCommands(*m_commands);
}

void FormMain::setPageCommands(const PageCommands& commands)
{
    // The commands are kept so that a later build connects them; when the controls exist already,
    // they are connected now.
    m_commands.emplace(commands);
    if (controlsBuilt())
        for (Page* page : m_pages)
            page->connectCommands(*m_commands);
}

void FormMain::buildWindow()
{
    setWindowIcon(Pictures::applicationIcon());
    // The font and palette set here are what child controls inherit unless they set their own.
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
    // The font grows after the label was sized, so adjustSize runs again to fit the larger text.
    QLabel* lblTallowick = label(this, QStringLiteral("Press Win + Q to hide/unhide Tallowick"), 600, 525);
    QFont larger = lblTallowick->font();
    larger.setPointSizeF(9.75);
    lblTallowick->setFont(larger);
    lblTallowick->adjustSize();
    m_cmdExit = commandButton(this, QStringLiteral("Exit"), 4920, 480, 1455);
    // Exit calls close() directly, a close that is not spontaneous, which closeEvent treats as
    // ending the program.
    connect(m_cmdExit, &CommandButton::Click, this, &QWidget::close);
    // The rule's height is one pixel in twips, so it is drawn one pixel thick.
    place(new Shape(this, Shape::Kind::HorizontalLine, lineGrey), 30, 960, 6555, Twips::perPixel);

    buildTabColumn();

    m_welcome[0] = image(this, Pictures::welcome(devicePixelRatioF()), 3120, 1920, 1965, 855);
    m_welcome[1] = image(this, Pictures::welcomeBanner(devicePixelRatioF()), 2520, 2837, 3360, 345);

    // Made in the order of their tabs (a braced list is evaluated in order),
    // which is also their order for the keyboard and screen readers; the
    // About page draws its digits with the Timer page's.
    TimerPage* timer = nullptr;
    m_pages = { new VolumePage(this, m_services.sound), new ShutdownPage(this),
        new AppsPage(this, m_services.icons), new CDPage(this), timer = new TimerPage(this, m_services.clock),
        new StartupPage(this), new MiscPage(this), new AboutPage(this, m_services.clock, *timer) };
    // This grey is replaced with black by layOut, which runs after buildWindow in buildControls.
    for (Page* page : m_pages)
        setBackColour(page, QColor(64, 64, 64));

    place(new Shape(this, Shape::Kind::HorizontalLine, lineGrey), 30, 4626, 6555, Twips::perPixel);
    // The label starts with the current status text and then follows every change through the
    // changed signal.
    m_lblStatus = new StatusBarLabel(m_services.status.text(), this);
    place(m_lblStatus, 120, 4680, 6390, 255);
    connect(&m_services.status, &StatusText::changed, m_lblStatus, &QLabel::setText);

    // The outer border; layOut places it again, inset by 15 twips, for the window's laid-out size.
    m_shape1 = new Shape(this, Shape::Kind::Rectangle, lineGrey, 2);
    place(m_shape1, 0, 0, 12000 - 30, 9000 - 30);

    // The title bar is made last, so controlsBuilt turns true only once everything above exists.
    m_titleBar = new FormControl(this);
    m_titleBar->setCaption(QStringLiteral("Tallowick v1.0 By Marrowvane"));
    m_titleBar->setSystray_Button(false);
    m_titleBar->setAlwaysOnTop_Button(false);
    m_titleBar->Move(0, 0, 6615, 345);
    // The title bar's close box only hides the window; the program keeps running.
    connect(m_titleBar, &FormControl::FormClose, this, &FormMain::hideWindow);
}

void FormMain::buildTabColumn()
{
    // A white column holding the eight tabs, each at its own twip top; tab i calls pickPage(i).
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
        connect(tab, &TabButton::Click, this, [this, i] { pickPage(i); });
        m_tabs[size_t(i)] = tab;
    }
}

void FormMain::prepareWindow()
{
    // On top of every other window, with the pages stacked and hidden: done
    // by layOut when the controls are built. The window's own size is set
    // now, as the zoom scales it.
    SkinnedWindow::setGeometry(
        *this, QRect(0, 0, Twips::toPixels(designWidth), Twips::toPixels(designHeight)));

    // The full size that the zoom scales.
    m_savedHeight = Twips::fromPixels(height());
    // Both are read back from the real pixel size, so they carry the window's pixel rounding; the
    // zoom scales from them.
    m_savedWidth = int(Twips::fromPixels(width()));
    m_zoom = std::make_unique<ZoomAnimation>(
        *this, m_savedWidth, m_savedHeight, m_services.screen, m_services.pacer, ZoomAnimation::mainWindow);
    // After each zoom step, the title bar is stretched to the window's new width.
    m_zoom->setAfterResize([this] {
        if (m_titleBar)
            m_titleBar->setWidth(Twips::fromPixels(width()));
    });
}

void FormMain::layOut()
{
    // Laid out for the size that the load gives the window.
    const double width = Twips::fromPixels(Twips::toPixels(designWidth));
    const double height = Twips::fromPixels(Twips::toPixels(designHeight));
    m_titleBar->AlwaysOnTop();
    place(m_shape1, 15, 15, width - 30, height - 30);
    m_titleBar->setWidth(width);
    // Every page gets the same frame rectangle and starts hidden; only the switcher shows one.
    for (Page* page : m_pages) {
        place(page, Page::frameLeft, Page::frameTop, Page::frameWidth, Page::frameHeight);
        setBackColour(page, Qt::black);
        page->hide();
    }
    // Raised in this order, the border ends above the title bar, and both end above the pages.
    m_titleBar->raise();
    m_shape1->raise();
}

void FormMain::showWindow(bool show)
{
    // The controls are built on the first show, so a hidden start builds nothing until now. Each
    // show or hide also adds or removes the tray icon, following the startup page's
    // minimize-to-tray choice.
    buildControls();
    if (show)
        m_zoom->show();
    else
        m_zoom->hide();
    showTrayIcon(m_services.pages.startup.optStartupMinimizeToTray());
}

bool FormMain::isMainWindowVisible() const
{
    // A zoom that is still opening counts as visible, so a second toggle during the animation
    // hides the window.
    return m_zoom->isVisibleOrShowing();
}

void FormMain::showForLaterStart()
{
    if (!isMainWindowVisible()) {
        showWindow(true);
        return;
    }
    raise();
    activateWindow();
}

void FormMain::showTrayIcon(bool add)
{
    if (add)
        m_services.tray.add();
    else
        m_services.tray.remove();
}

void FormMain::trayClicked(int mouseMessage)
{
    // Only a left-button release toggles the window; other mouse messages are ignored.
    if (mouseMessage == TrayIcon::leftButtonUp)
        showWindow(!isMainWindowVisible());
}

std::vector<TrayIcon::MenuItem> FormMain::trayMenu()
{
    // Each item's text is a function, so the Show/Hide label follows the visibility at the moment
    // it is asked for.
    return {
        { [this] { return std::string(isMainWindowVisible() ? "Hide" : "Show"); },
            [this] { showWindow(!isMainWindowVisible()); } },
        // As the Exit button does.
        { [] { return std::string("Exit"); }, [this] { close(); } },
    };
}

void FormMain::hideWindow()
{
    showWindow(false);
}

void FormMain::closeEvent(QCloseEvent* event)
{
    // The window manager's close (Alt + F4, its close button) arrives from
    // the system and does what the title bar's close box does.
    if (event->spontaneous()) {
        event->ignore();
        hideWindow();
        return;
    }
    // A program close removes the tray icon before the window is accepted and the program ends.
    showTrayIcon(false);
    event->accept();
    m_services.endProgram();
}

void FormMain::pickPage(int index)
{
    // A tab pick can come before any show, so the controls are built first.
    buildControls();
    m_switcher.pickPage(index);
}

void FormMain::setPageVisible(int page, bool visible)
{
    // frameMain builds the controls if needed, and its at() throws std::out_of_range for an index
    // outside 0 to 7.
    frameMain(page)->setVisible(visible);
}

void FormMain::releaseTab(int page)
{
    TabButton1(page).ShowUnclick();
}

void FormMain::leavePage(int page)
{
    frameMain(page)->left();
}

void FormMain::enterPage(int page)
{
    // Entering the page runs its shown(), and the text that returns becomes the status line.
    m_services.status.setStatus(frameMain(page)->shown());
}

QString FormMain::statusText() const
{
    return m_services.status.text();
}
