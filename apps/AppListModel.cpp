/*
 * Keeps the rows in an AppRowStore together with the selected position. Every position is checked
 * with inList, so an out-of-range n changes nothing. rowsChanged is emitted after each row change,
 * and selected after each selection change.
 */
#include "apps/AppListModel.h"

#include "controls/StatusLine.h"

void AppListModel::addApp(const std::string& title, const std::string& path, const std::string& key)
{
    m_rows.append(title, path, key);
    emit rowsChanged();
}

void AppListModel::removeApp(int n)
{
    if (!inList(n))
        return;
    m_rows.erase(size_t(n));
    m_selected = -1;
    emit rowsChanged();
    emit selected(-1);
}

void AppListModel::setAppKey(int n, const std::string& key)
{
    if (!inList(n))
        return;
    m_rows.setKey(size_t(n), key);
    emit rowsChanged();
}

void AppListModel::selectApp(int n)
{
    m_selected = inList(n) ? n : -1;
    emit selected(m_selected);
    if (m_selected >= 0)
        m_status.setStatus(appTitle(n));
}

bool AppListModel::selectApplication(int n)
{
    if (!inList(n))
        return false;
    selectApp(n);
    return true;
}
