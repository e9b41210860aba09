#pragma once

#include <string>

class FileChooser;

// Shows the open-file dialog titled "Select A File To Open" with one filter:
// "Executable Files (*.EXE)", or "All Files (*.*)" when allFiles is set.
// The chosen path without leading and trailing spaces; empty when cancelled.
std::string PickFile(FileChooser& chooser, bool allFiles);
