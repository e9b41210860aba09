#pragma once

#include <functional>
#include <string>
#include <vector>

class AppListModel;
class FileChooser;
class HotkeyPrompt;
class HotkeyTable;
class StatusLine;

// Add New, Edit and Remove of the application list, and the adding of the
// programs a search found. Keeps the rule the dispatcher relies on:
// application n has the hotkey slot HotkeySlot::application(n). Every change ends
// with saveAppSettings, which rewrites the App section and leaves the last
// application selected; it returns false when the file could not be
// written (the message has been shown) and the success text is then left out.
class AppListEditor
{
public:
    // beep sounds the warning beep.
    AppListEditor(AppListModel& list, StatusLine& status, std::function<void()> beep, HotkeyTable& hotkeys,
        HotkeyPrompt& prompt, FileChooser& files, std::function<bool()> saveAppSettings);
    AppListEditor(const AppListEditor&) = delete;
    AppListEditor& operator=(const AppListEditor&) = delete;

    // Pick a program, then its hotkey; the hotkey works at once.
    void cmdAppAddNew_Click();
    // A new hotkey text for the selected application, in force at the next
    // start. The entry changed is the one selected when the dialog closes.
    void cmdAppEdit_Click();
    // Removes the selected application and its watcher entry, so the later
    // applications keep their own programs under their hotkeys.
    void cmdAppRemove_Click();

    // Appends, in order, each path whose title the list does not hold yet,
    // with its known default hotkey, registered at once; then saves once.
    // The number of programs added.
    int addFoundPrograms(const std::vector<std::string>& paths);

private:
    void append(const std::string& title, const std::string& path, const std::string& key);
    bool holdsTitle(const std::string& title) const;
    // False for no entry, and for the first application, which Edit
    // refuses with a message and a beep.
    bool editable(int n);

    AppListModel& m_list;
    StatusLine& m_status;
    std::function<void()> m_beep;
    HotkeyTable& m_hotkeys;
    HotkeyPrompt& m_prompt;
    FileChooser& m_files;
    std::function<bool()> m_saveAppSettings;
};
