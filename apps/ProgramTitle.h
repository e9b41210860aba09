#pragma once

#include <string>

// A program's display name: the file name without its extension, first
// character upper-cased, the rest lower-cased. An extension is a last dot
// followed by one to four letters and digits that are not all digits, so
// "NOTEPAD.EXE" gives "Notepad" while "firefox", "gimp" and "python3.11"
// keep their whole names. Empty without a folder separator ("/" or "\") and
// for an empty name.
std::string ProgramTitleFromPath(const std::string& path);

// The title an application list entry gets: ProgramTitleFromPath, or where
// that is empty the file name as it stands (the whole path when even that is
// empty). Never empty for a path that is not, since an entry with an empty
// title would end the list when the settings file is read back.
std::string ListTitleFromPath(const std::string& path);
