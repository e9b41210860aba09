/*
 * Picks a media player by walking the preference list in the outer loop and the search path in the
 * inner one. A preferred player anywhere on the path therefore wins over a lesser one found in an
 * earlier directory.
 */
#include "cd/MediaPlayerFinder.h"

#include <QDir>
#include <QFileInfo>

const std::vector<std::string>& MediaPlayerFinder::KnownPlayers()
{
    static const std::vector<std::string> players { "mpv", "vlc", "totem", "celluloid", "smplayer",
        "mplayer" };
    return players;
}

std::vector<std::string> MediaPlayerFinder::SearchPathOf(const std::string& pathVariable)
{
    std::vector<std::string> directories;
    size_t begin = 0;
    // The loop runs while begin <= size so that the last segment is read. For example,
    // "/bin::/usr/bin" gives "/bin" and "/usr/bin". For "a:", begin becomes 3, which is past size
    // 2, so the loop stops with just "a".
    while (begin <= pathVariable.size()) {
        size_t end = pathVariable.find(':', begin);
        if (end == std::string::npos)
            end = pathVariable.size();
        if (end > begin)
            directories.push_back(pathVariable.substr(begin, end - begin));
        begin = end + 1;
    }
    return directories;
}

MediaPlayerFinder::MediaPlayerFinder(std::vector<std::string> searchPath)
    : m_searchPath(std::move(searchPath))
{
}

std::string MediaPlayerFinder::FindMediaPlayer() const
{
    for (const std::string& player : KnownPlayers()) {
        for (const std::string& directory : m_searchPath) {
            const QFileInfo file(QDir(QString::fromStdString(directory)), QString::fromStdString(player));
            // A folder named like a player, or a file without execute permission, is passed over.
            if (file.isFile() && file.isExecutable())
                return file.absoluteFilePath().toStdString();
        }
    }
    return {};
}
