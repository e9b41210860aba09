/*
 * Turns a hotkey slot into calls on the dispatch targets. pressed and repeated both lead to
 * runAction, which picks a handler by the slot's range. Each handler reads the page models at the
 * moment of the press and then calls the actions. Every call goes through attempt, so a throw is
 * logged and the next step still runs. The only state kept is the targets and the event pump given
 * at construction.
 */
#include "core/Dispatcher.h"

#include "hotkeys/HotkeySlots.h"

#include <QLoggingCategory>

#include <charconv>
#include <cmath>
#include <exception>

// Only warnings show by default, so the press and repeat traces below need the logging rules to
// enable debug output for this category.
Q_LOGGING_CATEGORY(lcDispatch, "tallowick.dispatch", QtWarningMsg)

namespace {

// One statement: a failure is logged and skipped.
template <typename Statement> void attempt(const char* what, Statement&& statement)
{
    try {
        statement();
    } catch (const std::exception& error) {
        qCWarning(lcDispatch) << what << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcDispatch) << what << "failed";
    }
}

} // namespace

Dispatcher::Dispatcher(DispatchTargets targets, std::function<void()> pumpEvents)
    : m_targets(targets)
    , m_pumpEvents(std::move(pumpEvents))
{
}

std::optional<int> Dispatcher::volumeStep(const std::string& text)
{
    // Blanks and tabs are trimmed at both ends; empty or all-blank text has no begin and gives
    // nothing.
    std::size_t begin = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    // from_chars accepts a leading minus but not a plus, so one plus is skipped here; for example
    // " +2.5 " parses as 2.5.
    if (text[begin] == '+')
        ++begin;
    double value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // The whole trimmed span must parse: "5x" stops before the x and is refused, and inf or nan
    // parse but fail the isfinite test.
    const auto [stop, error] = std::from_chars(first, last, value);
    if (error != std::errc() || stop != last || !std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    // This is the 16-bit signed range; for example 2.5 gives 2, 3.5 gives 4, and 40000 is refused.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int>(rounded);
}

void Dispatcher::pressed(int slot)
{
    qCDebug(lcDispatch) << "pressed" << slot;
    runAction(slot);
}

void Dispatcher::repeated(int slot)
{
    qCDebug(lcDispatch) << "repeated" << slot;
    // Only the volume keys act while held; a held power, CD or application key acts once, on the
    // press.
    if (slot == HotkeySlot::VolumeUp || slot == HotkeySlot::VolumeDown)
        runAction(slot);
}

void Dispatcher::runAction(int slot)
{
    using namespace HotkeySlot;
    // The ranges are tested in this order, so every slot from FirstApplication up that no earlier
    // test took becomes an application. A slot below it that matches nothing does nothing.
    // Show/hide flips the window from its visibility at this moment.
    if (slot == ShowHide) {
        attempt("showWindow",
            [this] { m_targets.mainWindow.showWindow(!m_targets.mainWindow.isMainWindowVisible()); });
    } else if (slot >= FirstPower && slot < FirstPower + PowerCount) {
        // Slot FirstPower + k runs the k-th entry of AllPowerActions.
        powerHotkey(AllPowerActions.at(size_t(slot - FirstPower)));
    } else if (slot >= Eject && slot <= VideoCd) {
        cdHotkey(slot);
    } else if (slot == VolumeUp || slot == VolumeDown) {
        volumeHotkey(slot == VolumeUp);
    } else if (slot >= FirstApplication) {
        applicationHotkey(slot - FirstApplication);
    }
}

void Dispatcher::powerHotkey(PowerAction action)
{
    // If reading the check box throws, warn stays false and the power action runs at once with no
    // warning window.
    bool warn = false;
    attempt("reading the warning check box", [&] { warn = m_targets.shutdownPage.chkShutdownWarn() == 1; });
    if (!warn) {
        attempt("DoPowerAction", [&] { m_targets.power.DoPowerAction(action); });
        return;
    }
    // With the warning on, the action itself is not run here: the warning window is given the
    // action, and pending events then run once.
    attempt("opening the warning window", [&] { m_targets.warning.open(action, true); });
    attempt("running the event pump", [this] {
        if (m_pumpEvents)
            m_pumpEvents();
    });
}

void Dispatcher::cdHotkey(int slot)
{
    // missing starts true, so a failing read is reported as no drive and no tray action runs.
    bool missing = true;
    attempt("reading the CD drive mark", [&] { missing = m_targets.cdPage.cdDriveMissing(); });
    if (missing) {
        attempt("status line", [this] { m_targets.status.setStatus("No CD Rom is available in your system."); });
        return;
    }
    // Eject and close set the door and report it on the status line; any other slot in the CD
    // range plays the video CD, with no status text.
    switch (slot) {
    case HotkeySlot::Eject:
        attempt("SetCDDoor", [this] { m_targets.cdTray.SetCDDoor(true); });
        attempt("status line", [this] { m_targets.status.setStatus("CD tray is ejected."); });
        break;
    case HotkeySlot::CloseTray:
        attempt("SetCDDoor", [this] { m_targets.cdTray.SetCDDoor(false); });
        attempt("status line", [this] { m_targets.status.setStatus("CD tray is closed."); });
        break;
    default:
        attempt("PlayVideoCD", [this] { m_targets.videoCd.PlayVideoCD(); });
        break;
    }
}

void Dispatcher::volumeHotkey(bool up)
{
    // The step is the third volume text, read at this press. Text that is not a number leaves the
    // volume as it is, but the display steps below still run.
    attempt("StepVolume", [&] {
        const std::optional<int> step = volumeStep(m_targets.volumePage.txtVolume(2));
        if (step)
            m_targets.volume.StepVolume(up, *step);
        else
            qCDebug(lcDispatch) << "volume step is not a number; the volume stays";
    });
    // Each display step has its own attempt, so a failing show still lets the display update and
    // the hide timer restart.
    attempt("showing the volume display", [this] { m_targets.volumeDisplay.showDisplay(); });
    attempt("prcVolumeChanged", [this] { m_targets.volumeDisplay.prcVolumeChanged(); });
    attempt("restarting the hide timer", [this] { m_targets.volumeDisplay.restartHideTimer(); });
}

void Dispatcher::applicationHotkey(int n)
{
    // The list and the watcher's table are kept in step; when they drift
    // apart and entry n is missing, nothing is started rather than whatever
    // entry happens to be selected.
    bool selected = false;
    // selected starts false, so a throwing selection starts nothing, and the path is read only
    // after a selection has succeeded.
    attempt("selecting the application", [&] { selected = m_targets.applications.selectApplication(n); });
    if (!selected) {
        qCDebug(lcDispatch) << "no application entry" << n;
        return;
    }
    attempt("starting the application",
        [this] { m_targets.programs.startProgram(m_targets.applications.selectedApplicationPath()); });
}
