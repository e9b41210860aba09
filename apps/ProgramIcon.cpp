/*
 * Finds a file's icon in the icon theme and caches the 32-pixel picture by path. The file's
 * modification time and size are the check that a cached entry still holds.
 */
#include "apps/ProgramIcon.h"

#include <QFileIconProvider>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>

namespace {

QIcon themeIconOf(const QFileInfo& file)
{
    // A program is best known to the theme by its own name (firefox,
    // vlc); everything else gets the icon of its file type.
    const QIcon named = QIcon::fromTheme(file.completeBaseName().toLower());
    if (!named.isNull())
        return named;
    return QFileIconProvider().icon(file);
}

} // namespace

QPixmap ProgramIcons::iconOf(const std::string& path)
{
    if (path.empty())
        return {};
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists())
        return {};
    const qint64 modifiedMs = file.lastModified().toMSecsSinceEpoch();
    const auto kept = m_icons.find(path);
    // A changed time or size makes the entry stale, and the lookup below replaces it through
    // insert_or_assign.
    if (kept != m_icons.end() && kept->second.modifiedMs == modifiedMs && kept->second.size == file.size())
        return kept->second.picture;
    const QIcon icon = themeIconOf(file);
    const QPixmap picture = icon.isNull() ? QPixmap() : icon.pixmap(iconSize, iconSize);
    // Only a new path can push the map past its limit. At 256 entries the whole map is emptied and
    // then refilled one lookup at a time.
    if (kept == m_icons.end() && m_icons.size() >= keptIcons)
        m_icons.clear();
    m_icons.insert_or_assign(path, Kept { modifiedMs, file.size(), picture });
    return picture;
}

void DrawProgramIcon(QLabel& pictureBox, const std::string& path, ProgramIcons& icons)
{
    pictureBox.clear();
    const QPixmap picture = icons.iconOf(path);
    if (picture.isNull())
        return;
    pictureBox.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureBox.setPixmap(picture);
}
