#pragma once

#include "AppRowsFixture.h"

#include "apps/AppListModel.h"
#include "hotkeys/HotkeyPrompt.h"
#include "hotkeys/HotkeyTable.h"
#include "tests/controls/RecordingStatusFixture.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The App Shortcuts page's list model with a recording status line and a
// beep that counts.
struct AppListPage
{
    std::vector<std::array<std::string, 3>> apps() const { return AppRows(list); }
    // The key and path boxes show the selected entry.
    std::string keyBox() const { return list.txtAppKey(); }
    std::string pathBox() const { return list.appPath(list.selectedApp()); }
    std::function<void()> beep()
    {
        return [this] { ++beeps; };
    }

    RecordingStatus status;
    AppListModel list { status };
    int beeps = 0;
};

// The watcher's table as hotkey texts; entry i is hotkey index i.
class TextHotkeyTable final : public HotkeyTable
{
public:
    void AddKeys(bool bCtrl, bool bAlt, bool bShift, bool bWin, const std::string& sChar) override
    {
        std::string text;
        for (auto [on, word] :
            { std::pair { bCtrl, "Ctrl" }, { bAlt, "Alt" }, { bShift, "Shift" }, { bWin, "Win" } })
            if (on)
                text += std::string(word) + " + ";
        entries.push_back(text + sChar);
    }
    void RemoveKey(int intKeyIndex) override { entries.erase(entries.begin() + (intKeyIndex - 1)); }
    void setEnable(bool) override { }

    std::vector<std::string> entries;
};

// The hotkey dialog answered ahead of time: each AskHotkey takes the next
// queued answer (the empty text, a cancel, when none is left) and runs the
// queued action first, standing for what happens while the dialog is open.
class ScriptedHotkeyPrompt final : public HotkeyPrompt
{
public:
    void showDialog() override { ++shown; }
    QString AskHotkey(const QString& text) override
    {
        presets.push_back(text.toStdString());
        if (whileOpen) {
            auto action = std::move(whileOpen);
            whileOpen = nullptr;
            action();
        }
        if (answers.empty())
            return {};
        const std::string answer = answers.front();
        answers.pop_front();
        return QString::fromStdString(answer);
    }

    std::deque<std::string> answers;
    std::function<void()> whileOpen;
    std::vector<std::string> presets;
    int shown = 0;
};
