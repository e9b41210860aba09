#pragma once

#include <QAbstractListModel>

class AppListModel;

// The titles of an application list as an item model for the page's combo
// box. Titles are read from the list when shown, so a box over tens of
// thousands of applications holds no copy of them.
class AppTitleModel final : public QAbstractListModel
{
public:
    AppTitleModel(const AppListModel& list, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Catches up with the list after each change: appended rows are
    // inserted, a removal resets the model.
    void refresh();

private:
    const AppListModel& m_list;
    int m_rows = 0; // what the views have been told
};
