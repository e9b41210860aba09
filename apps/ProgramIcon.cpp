#include "apps/ProgramIcon.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>

namespace {

// The icon size a file's first icon has on the system this comes from.
constexpr int iconSize = 32;

QIcon iconOf(const QFileInfo& file)
{
    // A program is best known to the theme by its own name (firefox,
    // vlc); everything else gets the icon of its file type.
    const QIcon named = QIcon::fromTheme(file.completeBaseName().toLower());
    if (!named.isNull())
        return named;
    return QFileIconProvider().icon(file);
}

} // namespace

void DrawProgramIcon(QLabel& pictureBox, const std::string& path)
{
    pictureBox.clear();
    if (path.empty())
        return;
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists())
        return;
    const QIcon icon = iconOf(file);
    if (icon.isNull())
        return;
    pictureBox.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureBox.setPixmap(icon.pixmap(iconSize, iconSize));
}
