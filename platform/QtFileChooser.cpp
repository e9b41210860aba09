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
    if (request.executablesOnly) {
        dialog.setProxyModel(new ExecutablesOnly(&dialog));
        // The filter's pattern is a label here; the proxy does the choosing.
        if (auto* files = qobject_cast<QFileSystemModel*>(
                static_cast<QSortFilterProxyModel*>(dialog.proxyModel())->sourceModel()))
            files->setNameFilters({});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}
