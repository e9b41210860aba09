/*
 * Builds a FileChooser request from the allFiles flag and trims spaces off the chosen path.
 */
#include "apps/PickFile.h"

#include "platform/FileChooser.h"

std::string PickFile(FileChooser& chooser, bool allFiles)
{
    FileChooser::Request request;
    request.title = "Select A File To Open";
    request.filterName = allFiles ? "All Files (*.*)" : "Executable Files (*.EXE)";
    request.executablesOnly = !allFiles;
    const std::string path = chooser.chooseFile(request);
    const auto first = path.find_first_not_of(' ');
    // A path of spaces only counts as cancelled, just as an empty one does.
    if (first == std::string::npos)
        return {};
    return path.substr(first, path.find_last_not_of(' ') - first + 1);
}
