#include "power/formShutdown.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/ProgressBar.h"
#include "controls/Shape.h"
#include "controls/SkinnedWindow.h"
#include "controls/SmallWindow.h"
#include "controls/Twips.h"
#include "controls/ZoomAnimation.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

const QColor Grey(128, 128, 128);

void place(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(
        Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

QLabel* image(QWidget* parent, double left, double top, double width, double height)
{
    auto* label = new QLabel(parent);
    place(label, left, top, width, height);
    return label;
}

} // namespace

formShutdown::formShutdown(
    const ScreenSize& screen, Pacer& pacer, WarningPictures pictures, WindowHints& hints, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_pacer(pacer)
    , m_pictures(std::move(pictures))
    , m_formControl(new FormControl(this))
    , m_shape1(new Shape(this, Shape::Kind::Rectangle, Grey, 2))
    , m_imgShutdown(nullptr)
    , m_cmdCancel(new CommandButton(this, &pacer))
    , m_progressBar(new ProgressBar(this, &pacer))
{
    SkinnedWindow::setUp(*this, SkinnedWindow::Focus::Takes, hints);
    dressSmallWindow(*this, *m_formControl, QStringLiteral("Warning"), designWidth, designHeight);
    // As the main window and the dialog, it turns on neither optional
    // picture of its title bar.
    m_formControl->setSystray_Button(false);
    m_formControl->setAlwaysOnTop_Button(false);
    connect(m_formControl, &FormControl::FormClose, this, &formShutdown::cancelClicked);

    place(new Shape(this, Shape::Kind::Rectangle, Grey, 2), 720, 720, 735, 735);
    m_imgShutdown = image(this, 840, 840, 480, 480);

    m_cmdCancel->setCaption(QStringLiteral("Cancel Shutdown"));
    m_cmdCancel->Move(2520, 960, 2295, 375);
    m_cmdCancel->makeCancelButton();
    connect(m_cmdCancel, &CommandButton::Click, this, &formShutdown::cancelClicked);

    m_imgTime[0] = image(this, 5025, 1560, 195, 255);
    m_imgTime[1] = image(this, 5220, 1560, 195, 255);

    m_progressBar->Move(120, 1920, 5415, 255);
    m_progressBar->setMax(designMax);
    m_progressBar->setPercent_Visible(false);
    m_shape1->lower();
}

formShutdown::~formShutdown() = default;

void formShutdown::prepareWindow()
{
    m_formControl->AlwaysOnTop();
    m_savedHeight = Twips::fromPixels(height());
    m_savedWidth = static_cast<int>(Twips::fromPixels(width()));
    place(m_shape1, 15, 15, Twips::fromPixels(width()) - 15, m_savedHeight - 15);
    m_zoom = std::make_unique<ZoomAnimation>(
        *this, m_savedWidth, m_savedHeight, m_screen, m_pacer, ZoomAnimation::warningWindow);
    m_zoom->setAfterResize([this] { m_formControl->setWidth(Twips::fromPixels(width())); });
}

void formShutdown::showAction(PowerAction action)
{
    const std::string_view name = PowerActionName(action);
    const QString strAction = QString::fromUtf8(name.data(), qsizetype(name.size()));
    m_imgShutdown->setPixmap(m_pictures.actionIcon(int(action)));
    m_cmdCancel->setCaption(QStringLiteral("Cancel ") + strAction);
    m_formControl->setCaption(strAction + QStringLiteral("  Warning ..."));
}

void formShutdown::zoomOpen()
{
    m_zoom->show();
    // The keyboard comes to the warning, so Escape cancels it.
    if (isVisible())
        activateWindow();
}

void formShutdown::zoomClose()
{
    m_zoom->hide();
}

void formShutdown::stopZoom()
{
    m_zoom->stop();
}

void formShutdown::ShowCountdownDigits(int intSecondsLeft)
{
    const QString text = QString::number(intSecondsLeft);
    auto digit = [this](QChar c) { return m_pictures.digit(c.digitValue()); };
    if (text.size() == 1) {
        m_imgTime[0]->hide();
        m_imgTime[1]->setPixmap(digit(text[0]));
    } else if (text.size() == 2) {
        m_imgTime[0]->setPixmap(digit(text[0]));
        m_imgTime[1]->setPixmap(digit(text[1]));
    }
}

void formShutdown::setProgressValue(int value)
{
    m_progressBar->setValue(value);
}

void formShutdown::closeEvent(QCloseEvent* event)
{
    // Closing from outside (the window manager) is a cancel; the owner
    // unloads the window with its zoom.
    event->ignore();
    emit cancelClicked();
}
