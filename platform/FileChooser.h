#pragma once

#include <string>

// The desktop's open-file dialog. chooseFile() returns when the user has
// closed it: the chosen file's full path, or the empty text when cancelled.
class FileChooser
{
public:
    struct Request
    {
        std::string title;
        // The one entry of the dialog's filter list, shown as it stands.
        std::string filterName;
        // true offers only files that carry the execute permission (and the
        // folders to reach them); false offers every file.
        bool executablesOnly = false;
    };

    virtual ~FileChooser() = default;
    virtual std::string chooseFile(const Request& request) = 0;
};
