/*
 * Helpers for checking the order of steps in the settings load. RecordingHotkeys is a HotkeyTable
 * that keeps each entry as text. LoggedPageModels builds the real page models with a SettingsPages
 * over them. Both append to one shared EventLog: the table on each add and each enable change, the
 * models on each field that a change signal actually altered. The log is held by reference and
 * must outlive both objects.
 */
#pragma once

#include "hotkeys/HotkeyTable.h"
#include "settings/SettingsPages.h"
#include "tests/apps/AppRowsFixture.h"
#include "tests/controls/RecordingStatusFixture.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One list of what the fakes were asked to do, in order, so that a test
// can check the order of steps across pages and watcher.
using EventLog = std::vector<std::string>;

// The hotkey watcher's table, keeping each entry as its hotkey text.
class RecordingHotkeys final : public HotkeyTable
{
public:
    explicit RecordingHotkeys(EventLog& log)
        : m_log(log)
    {
    }

    // Modifiers go in the fixed order Ctrl, Alt, Shift, Win, each followed by " + ", so Ctrl and
    // Shift with "K" give "Ctrl + Shift + K".
    void AddKeys(bool bCtrl, bool bAlt, bool bShift, bool bWin, const std::string& sChar) override
    {
        std::string text;
        for (auto [on, word] :
            { std::pair { bCtrl, "Ctrl" }, { bAlt, "Alt" }, { bShift, "Shift" }, { bWin, "Win" } })
            if (on)
                text += std::string(word) + " + ";
        entries.push_back(text + sChar);
        m_log.push_back("hotkey " + entries.back());
    }
    // The index is one-based: 1 erases the first entry. Removals are not logged.
    void RemoveKey(int intKeyIndex) override { entries.erase(entries.begin() + (intKeyIndex - 1)); }
    void setEnable(bool enable) override
    {
        enabled = enable;
        m_log.push_back(enable ? "enable" : "disable");
    }

    std::vector<std::string> entries;
    bool enabled = false;

private:
    EventLog& m_log;
};

// The real page models. The changes whose order the settings load keeps
// (they run handlers once the pages are built) are logged.
struct LoggedPageModels
{
    // The player box starts empty, so that the load's text is a change.
    explicit LoggedPageModels(EventLog& log)
    {
        // This runs before the handler is connected, so any signal it sends is not logged, and
        // m_player already matches the empty text.
        cd.setTxtPlayer("");
        QObject::connect(&cd, &CdModel::changed, [this, &log] {
            // Each field is compared with the snapshot taken at the previous signal and logged
            // only if it differs; then the snapshot is refreshed. A signal that changes nothing
            // therefore writes nothing.
            if (cd.cdDriveKnown() != m_driveKnown || cd.cdDrive() != m_drive)
                log.push_back("cd drive " + cd.cdDrive());
            if (cd.txtPlayer() != m_player)
                log.push_back("player " + cd.txtPlayer());
            if (cd.optPlayVcd() != m_playerOption)
                log.push_back("play vcd option " + std::to_string(cd.optPlayVcd()));
            m_driveKnown = cd.cdDriveKnown();
            m_drive = cd.cdDrive();
            m_player = cd.txtPlayer();
            m_playerOption = cd.optPlayVcd();
        });
        QObject::connect(&cd, &CdModel::autoPlayChanged,
            [&log](bool ticked) { log.push_back(ticked ? "autoplay 1" : "autoplay 0"); });
        QObject::connect(&volume, &VolumeModel::changed, [this, &log] {
            // The snapshot starts at -1 for both, so the first signal logs both colours unless one
            // of them is -1.
            for (int i = 0; i < 2; ++i)
                if (volume.comboColors(i) != m_colours[size_t(i)])
                    log.push_back(
                        "colour " + std::to_string(i) + " " + std::to_string(volume.comboColors(i)));
            m_colours = colours();
        });
    }

    std::array<std::string, 4> shutdownTexts() const
    {
        return texts<4>([this](int i) { return shutdown.txtShutdown(i); });
    }
    std::array<std::string, 3> cdTexts() const
    {
        return texts<3>([this](int i) { return cd.txtCDDrive(i); });
    }
    std::array<std::string, 3> volumeTexts() const
    {
        return texts<3>([this](int i) { return volume.txtVolume(i); });
    }
    std::array<std::string, 3> timerTexts() const
    {
        return texts<3>([this](int i) { return timer.txtTimer(i); });
    }
    std::array<int, 2> colours() const { return { volume.comboColors(0), volume.comboColors(1) }; }
    std::vector<std::array<std::string, 3>> appRows() const { return AppRows(apps); }
    void setAppRows(const std::vector<std::array<std::string, 3>>& rows)
    {
        // Removes at index 0 until the list is empty, then adds the rows in the order given.
        while (apps.appCount() > 0)
            apps.removeApp(0);
        for (const auto& row : rows)
            apps.addApp(row[0], row[1], row[2]);
    }

    RecordingStatus status;
    StartupModel startup;
    ShutdownModel shutdown;
    CdModel cd;
    VolumeModel volume;
    // apps takes status by reference, and all takes every model, so these must stay declared below
    // what they use.
    AppListModel apps { status };
    TimerModel timer;
    SettingsPages all { startup, shutdown, cd, volume, apps, timer, status };

private:
    template <size_t N> static std::array<std::string, N> texts(const std::function<std::string(int)>& text)
    {
        std::array<std::string, N> result;
        for (size_t i = 0; i < N; ++i)
            result[i] = text(int(i));
        return result;
    }

    bool m_driveKnown = false;
    std::string m_drive;
    std::string m_player;
    // Starts at -1, so the first signal logs the option unless it is -1 too.
    int m_playerOption = -1;
    std::array<int, 2> m_colours { -1, -1 };
};
