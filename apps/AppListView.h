#pragma once

#include <string>

// The App Shortcuts page as the list commands see it: the three lists
// comboApp (titles), lstAppPath (paths) and lstAppKey (hotkey texts), always
// in step, the two text boxes, the icon and the status line.
class AppListView
{
public:
    virtual ~AppListView() = default;

    virtual int appCount() const = 0;
    virtual std::string appTitle(int n) const = 0;
    virtual std::string appPath(int n) const = 0;
    virtual std::string appKey(int n) const = 0;
    // Appends one entry to each list; the selection stays as it was.
    virtual void addApp(const std::string& title, const std::string& path, const std::string& key) = 0;
    // Selects entry n of comboApp, which shows it (path, key, icon, title
    // on the status line).
    virtual void selectApp(int n) = 0;
    // comboApp's selected position, -1 when none.
    virtual int selectedApp() const = 0;
    // Removes entry n from all three lists; nothing is selected afterwards.
    virtual void removeApp(int n) = 0;
    // Replaces entry n of lstAppKey (and txtAppKey while n is selected).
    virtual void setAppKey(int n, const std::string& key) = 0;
    virtual std::string txtAppKey() const = 0;
    // Empties txtAppPath and txtAppKey and clears the icon.
    virtual void clearAppDetails() = 0;
    virtual void setStatus(const std::string& text) = 0;
    virtual void beep() = 0;
};
