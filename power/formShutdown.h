#pragma once

#include "power/PowerAction.h"
#include "power/WarningCountdown.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CommandButton;
class FormControl;
class Pacer;
class ProgressBar;
class QLabel;
class ScreenSize;
class Shape;
class WindowHints;
class ZoomAnimation;

// The pictures the warning window copies from the main window.
struct WarningPictures
{
    // imgShutdown(index) of the Shutdown page, the action's icon.
    std::function<QPixmap(int powerActionIndex)> actionIcon; // in the order of PowerAction
    // imgNumber(digit) of the Timer page, the dotted digits.
    std::function<QPixmap(int digit)> digit;
};

// The warning window: the action's icon, one button to cancel, the seconds
// left in two digit pictures and a progress bar. It only shows what it is
// told and forwards the user's cancel (the button, the title bar's close box
// or a close by the window manager) as cancelClicked.
class formShutdown final : public QWidget, public WarningCountdown::View
{
    Q_OBJECT

public:
    static constexpr int designWidth = 5655;
    static constexpr double designHeight = 2310;
    static constexpr int designMax = 1440;

    formShutdown(const ScreenSize& screen, Pacer& pacer, WarningPictures pictures, WindowHints& hints,
        QWidget* parent = nullptr);
    ~formShutdown() override;

    // Puts the window on top, keeps its full size for the zoom and frames it
    // with Shape1.
    void prepareWindow();
    // The action's icon, "Cancel <action>" on the button, "<action>  Warning
    // ..." in the title bar.
    void showAction(PowerAction action);
    // ZoomWarningWindow(true) and (false); stopZoom ends a running zoom
    // after its present step, from inside its event pump.
    void zoomOpen();
    void zoomClose();
    void stopZoom();

    void ShowCountdownDigits(int intSecondsLeft) override;
    void setProgressValue(int value) override;

    double savedHeight() const { return m_savedHeight; }
    int savedWidth() const { return m_savedWidth; }
    FormControl* FormControl1() const { return m_formControl; }
    Shape* Shape1() const { return m_shape1; }
    QLabel* imgShutdown() const { return m_imgShutdown; }
    CommandButton* cmdCancel() const { return m_cmdCancel; }
    QLabel* imgTime(int index) const { return m_imgTime.at(static_cast<std::size_t>(index)); }
    ProgressBar* ProgressBar1() const { return m_progressBar; }

signals:
    void cancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const ScreenSize& m_screen;
    Pacer& m_pacer;
    WarningPictures m_pictures;
    FormControl* m_formControl;
    Shape* m_shape1;
    QLabel* m_imgShutdown;
    CommandButton* m_cmdCancel;
    std::array<QLabel*, 2> m_imgTime {};
    ProgressBar* m_progressBar;
    std::unique_ptr<ZoomAnimation> m_zoom;
    double m_savedHeight = 0;
    int m_savedWidth = 0;
};
