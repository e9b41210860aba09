#pragma once

#include <string>

class AtomicFile;

// An older installation kept its settings file in the Windows directory,
// which a program cannot write on a current Windows without elevation.
// The settings now live in the user's application data; on a first start
// there, the old file's values are kept by copying it over (as UTF-8, the
// way the settings are read). The old file itself is left where it is.
// Returns true when it copied.
bool TakeOverOldSettings(AtomicFile& files, const std::string& oldPath, const std::string& newPath);
