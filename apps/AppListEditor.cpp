/*
 * Carries out the application list's Add New, Edit and Remove commands and the adding of programs
 * found by a search. Each change goes to the shared AppListModel, and each new entry also goes to
 * the hotkey table at once. Add New runs the file picker and then the hotkey prompt, and stops
 * quietly when either gives an empty answer. Every command that changes the list then calls the
 * save callback. Only Add New and Edit show a success text, and only when that callback returns
 * true; Remove and the search ignore its result.
 */
#include "apps/AppListEditor.h"

#include "apps/AppListModel.h"
#include "apps/KnownPrograms.h"
#include "apps/PickFile.h"
#include "apps/ProgramTitle.h"
#include "controls/StatusLine.h"
#include "hotkeys/HotkeyPrompt.h"
#include "hotkeys/HotkeySlots.h"
#include "hotkeys/HotkeyTable.h"
#include "hotkeys/HotkeyText.h"
#include "platform/FileSystem.h"

AppListEditor::AppListEditor(AppListModel& list, StatusLine& status, std::function<void()> beep,
    HotkeyTable& hotkeys, HotkeyPrompt& prompt, FileChooser& files, std::function<bool()> saveAppSettings)
    : m_list(list)
    , m_status(status)
    , m_beep(std::move(beep))
    , m_hotkeys(hotkeys)
    , m_prompt(prompt)
    , m_files(files)
    , m_saveAppSettings(std::move(saveAppSettings))
{
}

void AppListEditor::append(const std::string& title, const std::string& path, const std::string& key)
{
    m_list.addApp(title, path, key);
    // The hotkey is registered here as well as stored, which is why an added program's hotkey
    // works before the next start.
    RegisterHotkeyText(m_hotkeys, key);
}

void AppListEditor::cmdAppAddNew_Click()
{
    const std::string path = PickFile(m_files, false);
    if (path.empty())
        return;
    m_prompt.showDialog();
    // The prompt starts from the selected row's hotkey text, which is empty when nothing is
    // selected. An empty answer counts as cancelled.
    const std::string key = m_prompt.AskHotkey(QString::fromStdString(m_list.txtAppKey())).toStdString();
    if (key.empty())
        return;
    const std::string title = ListTitleFromPath(path);
    append(title, path, key);
    // Selecting the new last row shows it, since addApp itself leaves the selection as it was.
    m_list.selectApp(m_list.appCount() - 1);
    if (m_saveAppSettings())
        m_status.setStatus(
            title + " is added to the list, changes will take affect the next time you start.");
}

bool AppListEditor::editable(int n)
{
    // Example: n = 3 is editable. n = -1 (nothing selected) returns false silently. Only n = 0
    // gets the message and the beep.
    if (n != 0)
        return n > 0;
    m_status.setStatus("Can not edit first application.");
    m_beep();
    return false;
}

void AppListEditor::cmdAppEdit_Click()
{
    if (!editable(m_list.selectedApp()))
        return;
    m_prompt.showDialog();
    const std::string key = m_prompt.AskHotkey(QString::fromStdString(m_list.txtAppKey())).toStdString();
    // The dialog is not modal: a hotkey or Remove may have moved the
    // selection meanwhile. The entry selected now is the one on show, so
    // that one changes, under the same rule.
    const int n = m_list.selectedApp();
    if (key.empty() || !editable(n))
        return;
    m_list.setAppKey(n, key);
    if (m_saveAppSettings())
        m_status.setStatus("Changes will take affect the next time you start.");
}

void AppListEditor::cmdAppRemove_Click()
{
    if (m_list.appCount() == 0) {
        m_status.setStatus("Nothing else left to remove from the list.");
        return;
    }
    const int n = m_list.selectedApp();
    if (n < 0)
        return;
    m_list.removeApp(n);
    // The table entry dropped is the one for slot application(n), the same n just removed from the
    // list.
    m_hotkeys.RemoveKey(HotkeySlot::tableEntry(HotkeySlot::application(n)));
    // removeApp clears the selection, so the last remaining row is selected again. With the list
    // now empty, nothing is selected.
    if (m_list.appCount() > 0)
        m_list.selectApp(m_list.appCount() - 1);
    m_saveAppSettings();
}

bool AppListEditor::holdsTitle(const std::string& title) const
{
    for (int n = 0; n < m_list.appCount(); ++n)
        if (m_list.appTitle(n) == title)
            return true;
    return false;
}

int AppListEditor::addFoundPrograms(const std::vector<std::string>& paths)
{
    int added = 0;
    for (const std::string& path : paths) {
        const std::string title = ProgramTitleFromPath(path);
        const std::optional<std::string_view> key = KnownProgramHotkey(title);
        // A path the settings file cannot hold would make every later save
        // of the list fail.
        if (!key || holdsTitle(title) || HoldsControlCharacter(path))
            continue;
        append(title, path, std::string(*key));
        ++added;
    }
    // Saved once after the loop, also when nothing was added.
    m_saveAppSettings();
    return added;
}
