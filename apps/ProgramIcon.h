#pragma once

#include <QPixmap>

#include <string>
#include <unordered_map>

class QLabel;

// The icons of files as the desktop's icon theme gives them, kept by path
// for as long as the file there stays the same (its time and size). Each
// lookup in the theme makes new pictures and a new entry in the toolkit's
// picture cache, so a hotkey that shows the same program again and again
// would fill that cache; kept here, each file is looked up once.
class ProgramIcons final
{
public:
    static constexpr int iconSize = 32;

    ProgramIcons() = default;
    ProgramIcons(const ProgramIcons&) = delete;
    ProgramIcons& operator=(const ProgramIcons&) = delete;

    // The icon of the existing file at path; a null picture when the path is
    // empty, the file is missing or has no icon.
    QPixmap iconOf(const std::string& path);

private:
    // Enough for every program a user binds; beyond it the memory starts
    // afresh rather than growing.
    static constexpr std::size_t keptIcons = 256;
    struct Kept
    {
        qint64 modifiedMs;
        qint64 size;
        QPixmap picture;
    };
    std::unordered_map<std::string, Kept> m_icons;
};

// Clears the picture box, then draws the icon that the desktop's icon theme
// gives the file at path into its top-left corner. An empty path, a missing
// file or a file without an icon leaves it empty.
void DrawProgramIcon(QLabel& pictureBox, const std::string& path, ProgramIcons& icons);
