/*
 * Test doubles for the settings pages and the hotkey table, sharing one EventLog that the caller
 * owns and that must outlive them, since both keep a reference to it. RecordingHotkeys turns each
 * added hotkey into its text and logs it; FakePages keeps each control as a public field that
 * tests set and read directly. Only setters whose real controls have click handlers, along with
 * hotkey adds and enable changes, write to the log, so a test can check the order of steps across
 * pages and watcher without noise from plain value changes.
 */
#pragma once

#include "hotkeys/HotkeyTable.h"
#include "tests/apps/FakeAppRowsFixture.h"
#include "settings/SettingsPages.h"

#include <array>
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

    // Modifiers are written in the fixed order Ctrl, Alt, Shift, Win, each followed by " + "; for
    // example Ctrl and Alt with "N" give "Ctrl + Alt + N", the same form as in the settings file,
    // and no modifiers give just the character.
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
    // The index starts at 1: RemoveKey(1) erases the first entry. Removals are not logged.
    void RemoveKey(int intKeyIndex) override { entries.erase(entries.begin() + (intKeyIndex - 1)); }
    // enabled holds the latest state, starting false; every call is logged, even one that repeats
    // the state.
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

// The page controls as plain values; setters of values with click
// handlers log themselves.
class FakePages final : public FakeAppRows<SettingsPages>
{
public:
    explicit FakePages(EventLog& log)
        : m_log(log)
    {
    }

    int chkStartupAuto() const override { return startupAuto; }
    void setChkStartupAuto(int value) override { startupAuto = value; }
    // Option 0 means minimise to tray; the starting -1 means nothing is selected, so this reads
    // false.
    bool optStartupMinimizeToTray() const override { return startupOption == 0; }
    void selectOptStartup(int index) override { startupOption = index; }

    // at() throws out_of_range for a bad index; the arrays hold 4 shutdown, 3 CD, 3 volume, 3
    // timer and 2 colour entries.
    std::string txtShutdown(int index) const override { return shutdown.at(size_t(index)); }
    void setTxtShutdown(int index, const std::string& text) override { shutdown.at(size_t(index)) = text; }
    int chkShutdownWarn() const override { return shutdownWarn; }
    void setChkShutdownWarn(int value) override { shutdownWarn = value; }

    // cdRoot starts as "(not shown)" so a test can tell whether showCDDrive was ever called.
    void showCDDrive(const std::string& root) override
    {
        cdRoot = root;
        m_log.push_back("cd drive " + root);
    }
    std::string txtCDDrive(int index) const override { return cd.at(size_t(index)); }
    void setTxtCDDrive(int index, const std::string& text) override { cd.at(size_t(index)) = text; }
    int chkAutoPlay() const override { return autoPlay; }
    void setChkAutoPlay(int value) override
    {
        autoPlay = value;
        m_log.push_back("autoplay " + std::to_string(value));
    }

    std::string txtVolume(int index) const override { return volume.at(size_t(index)); }
    void setTxtVolume(int index, const std::string& text) override { volume.at(size_t(index)) = text; }
    // Colour positions start at -1 so an untouched combo can be told apart from position 0.
    int comboColors(int index) const override { return colors.at(size_t(index)); }
    void setComboColors(int index, int position) override
    {
        colors.at(size_t(index)) = position;
        m_log.push_back("colour " + std::to_string(index) + " " + std::to_string(position));
    }

    void selectApp(int n) override { selectedApp = n; }

    std::string txtTimer(int index) const override { return timer.at(size_t(index)); }
    void setTxtTimer(int index, const std::string& text) override { timer.at(size_t(index)) = text; }
    int optTimer() const override { return timerOption; }
    void selectOptTimer(int index) override { timerOption = index; }
    std::string txtTimerAppPath() const override { return timerAppPath; }
    void setTxtTimerAppPath(const std::string& text) override { timerAppPath = text; }

    std::string txtPlayer() const override { return player; }
    void setTxtPlayer(const std::string& text) override
    {
        player = text;
        m_log.push_back("player " + text);
    }
    // Option 0 means the system player; the starting -1 reads as false.
    bool optPlayVcdSystemPlayer() const override { return playVcdOption == 0; }
    void selectOptPlayVcd(int index) override
    {
        playVcdOption = index;
        m_log.push_back("play vcd option " + std::to_string(index));
    }

    // The status text is kept but not logged, so tests compare it directly.
    void setStatus(const std::string& text) override { status = text; }

    int startupAuto = 0;
    int startupOption = -1;
    std::array<std::string, 4> shutdown;
    int shutdownWarn = 0;
    std::string cdRoot = "(not shown)";
    std::array<std::string, 3> cd;
    int autoPlay = 0;
    std::array<std::string, 3> volume;
    std::array<int, 2> colors { -1, -1 };
    int selectedApp = -1;
    std::array<std::string, 3> timer;
    int timerOption = -1;
    std::string timerAppPath;
    std::string player;
    int playVcdOption = -1;
    std::string status;

private:
    EventLog& m_log;
};
