#pragma once

#include <string>

class QLabel;

// Clears the picture box, then draws the icon that the desktop's icon theme
// gives the file at path into its top-left corner. An empty path, a missing
// file or a file without an icon leaves it empty.
void DrawProgramIcon(QLabel& pictureBox, const std::string& path);
