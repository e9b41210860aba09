#pragma once

#include "apps/AppRowStore.h"
#include "apps/ApplicationList.h"

#include <QObject>

#include <string>

class StatusLine;

// The application list of the App Shortcuts page: rows of title, path and
// hotkey text, and the selection (-1 when none). The loader, the saver, the
// hotkeys, the list commands and the search share it; the page's combo box
// shows it. Selecting an entry shows its title on the status line.
class AppListModel final : public QObject, public ApplicationList
{
    Q_OBJECT

public:
    explicit AppListModel(StatusLine& status)
        : m_status(status)
    {
    }

    int appCount() const { return int(m_rows.size()); }
    // Empty for a position outside the list.
    std::string appTitle(int n) const { return inList(n) ? std::string(m_rows.title(size_t(n))) : std::string(); }
    std::string appPath(int n) const { return inList(n) ? std::string(m_rows.path(size_t(n))) : std::string(); }
    std::string appKey(int n) const { return inList(n) ? std::string(m_rows.key(size_t(n))) : std::string(); }
    // Appends one row; the selection stays as it was.
    void addApp(const std::string& title, const std::string& path, const std::string& key);
    // Removes row n; nothing is selected afterwards.
    void removeApp(int n);
    // Replaces the hotkey text of row n.
    void setAppKey(int n, const std::string& key);

    // Selects row n and shows it, also when it was selected already; a
    // position outside the list selects nothing.
    void selectApp(int n);
    int selectedApp() const { return m_selected; }
    // The selected row's hotkey text, empty when none is selected.
    std::string txtAppKey() const { return appKey(m_selected); }

    // ApplicationList
    bool selectApplication(int n) override;
    std::string selectedApplicationPath() const override { return appPath(m_selected); }

signals:
    // The rows changed (the selection may have, too).
    void rowsChanged();
    // Row n (or none, -1) is selected and shown.
    void selected(int n);

private:
    bool inList(int n) const { return n >= 0 && n < appCount(); }

    StatusLine& m_status;
    AppRowStore m_rows;
    int m_selected = -1;
};
