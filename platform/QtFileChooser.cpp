#include "platform/QtFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

// Keeps folders and the files this user may execute.
class ExecutablesOnly final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

} // namespace

std::string QtFileChooser::chooseFile(const Request& request)
{
    QFileDialog dialog(m_owner, QString::fromStdString(request.title), QDir::rootPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromStdString(request.filterName));
    if (request.executablesOnly)
        dialog.setProxyModel(new ExecutablesOnly(&dialog));
    // The filter's pattern is only its label: "*.*" would hide every file
    // without a dot and "*.EXE" every program here. All files, or the
    // proxy's choice.
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        files->setNameFilters({});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}
