#pragma once

#include <string>
#include <vector>

// The system's media player: the first installed program of a fixed list of
// players that take a file to play as their argument, looked for in the
// directories of the search path in order.
class MediaPlayerFinder
{
public:
    // The players by preference.
    static const std::vector<std::string>& KnownPlayers();
    // The directories of a PATH value; empty entries (the current
    // directory) are left out.
    static std::vector<std::string> SearchPathOf(const std::string& pathVariable);

    explicit MediaPlayerFinder(std::vector<std::string> searchPath);

    // The full path of the first known player installed; empty when none is.
    std::string FindMediaPlayer() const;

private:
    std::vector<std::string> m_searchPath;
};
