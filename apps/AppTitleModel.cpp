#include "apps/AppTitleModel.h"

#include "apps/AppListModel.h"

AppTitleModel::AppTitleModel(const AppListModel& list, QObject* parent)
    : QAbstractListModel(parent)
    , m_list(list)
    , m_rows(list.appCount())
{
}

int AppTitleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant AppTitleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QString::fromStdString(m_list.appTitle(index.row()));
}

// The list's rows are appended or removed one change at a time, and a
// title never changes in place.
void AppTitleModel::refresh()
{
    const int rows = m_list.appCount();
    if (rows > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
}
