#pragma once

#include "FakeAppRowsFixture.h"

#include "apps/AppListView.h"
#include "hotkeys/HotkeyPrompt.h"
#include "hotkeys/HotkeyTable.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The App Shortcuts page as plain lists: entry n is { title, path, key }.
class FakeAppListView final : public FakeAppRows<AppListView>
{
public:
    void selectApp(int n) override
    {
        selected = n;
        keyBox = appKey(n);
        pathBox = appPath(n);
        status = appTitle(n);
    }
    int selectedApp() const override { return selected; }
    void removeApp(int n) override
    {
        apps.erase(apps.begin() + n);
        selected = -1;
    }
    void setAppKey(int n, const std::string& key) override
    {
        apps.at(size_t(n))[2] = key;
        if (n == selected)
            keyBox = key;
    }
    std::string txtAppKey() const override { return keyBox; }
    void clearAppDetails() override
    {
        keyBox.clear();
        pathBox.clear();
    }
    void setStatus(const std::string& text) override { status = text; }
    void beep() override { ++beeps; }

    int selected = -1;
    std::string keyBox;
    std::string pathBox;
    std::string status;
    int beeps = 0;
};

// The watcher's table as hotkey texts; entry i is hotkey index i.
class TextHotkeyTable final : public HotkeyTable
{
public:
    void AddKeys(bool bCtrl, bool bAlt, bool bShift, bool bWin, const std::string& sChar) override
    {
        std::string text;
        for (auto [on, word] : { std::pair { bCtrl, "Ctrl" }, { bAlt, "Alt" }, { bShift, "Shift" }, { bWin, "Win" } })
            if (on)
                text += std::string(word) + " + ";
        entries.push_back(text + sChar);
    }
    void RemoveKey(int intKeyIndex) override { entries.erase(entries.begin() + (intKeyIndex - 1)); }
    void setEnable(bool) override {}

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
