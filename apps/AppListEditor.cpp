#include "apps/AppListEditor.h"

#include "apps/AppListView.h"
#include "apps/KnownPrograms.h"
#include "apps/PickFile.h"
#include "apps/ProgramTitle.h"
#include "hotkeys/HotkeyPrompt.h"
#include "hotkeys/HotkeyTable.h"
#include "hotkeys/HotkeyText.h"
#include "platform/FileSystem.h"

namespace {

// The watcher's fixed entries come first: Win + Q and the nine hotkeys of
// the pages; application n is entry 11 + n (1-based), hotkey index 10 + n.
constexpr int FirstApplicationEntry = 11;

} // namespace

AppListEditor::AppListEditor(AppListView& view, HotkeyTable& hotkeys, HotkeyPrompt& prompt, FileChooser& files,
    std::function<bool()> saveAppSettings)
    : m_view(view)
    , m_hotkeys(hotkeys)
    , m_prompt(prompt)
    , m_files(files)
    , m_saveAppSettings(std::move(saveAppSettings))
{
}

void AppListEditor::append(const std::string& title, const std::string& path, const std::string& key)
{
    m_view.addApp(title, path, key);
    RegisterHotkeyText(m_hotkeys, key);
}

void AppListEditor::cmdAppAddNew_Click()
{
    const std::string path = PickFile(m_files, false);
    if (path.empty())
        return;
    m_prompt.showDialog();
    const std::string key = m_prompt.AskHotkey(QString::fromStdString(m_view.txtAppKey())).toStdString();
    if (key.empty())
        return;
    const std::string title = ListTitleFromPath(path);
    append(title, path, key);
    m_view.selectApp(m_view.appCount() - 1);
    if (m_saveAppSettings())
        m_view.setStatus(title + " is added to the list, changes will take affect the next time you start.");
}

bool AppListEditor::editable(int n)
{
    if (n != 0)
        return n > 0;
    m_view.setStatus("Can not edit first application.");
    m_view.beep();
    return false;
}

void AppListEditor::cmdAppEdit_Click()
{
    if (!editable(m_view.selectedApp()))
        return;
    m_prompt.showDialog();
    const std::string key = m_prompt.AskHotkey(QString::fromStdString(m_view.txtAppKey())).toStdString();
    // The dialog is not modal: a hotkey or Remove may have moved the
    // selection meanwhile. The entry selected now is the one on show, so
    // that one changes, under the same rule.
    const int n = m_view.selectedApp();
    if (key.empty() || !editable(n))
        return;
    m_view.setAppKey(n, key);
    if (m_saveAppSettings())
        m_view.setStatus("Changes will take affect the next time you start.");
}

void AppListEditor::cmdAppRemove_Click()
{
    if (m_view.appCount() == 0) {
        m_view.setStatus("Nothing else left to remove from the list.");
        return;
    }
    const int n = m_view.selectedApp();
    if (n < 0)
        return;
    m_view.removeApp(n);
    m_hotkeys.RemoveKey(n + FirstApplicationEntry);
    m_view.clearAppDetails();
    if (m_view.appCount() > 0)
        m_view.selectApp(m_view.appCount() - 1);
    m_saveAppSettings();
}

bool AppListEditor::holdsTitle(const std::string& title) const
{
    for (int n = 0; n < m_view.appCount(); ++n)
        if (m_view.appTitle(n) == title)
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
    m_saveAppSettings();
    return added;
}
