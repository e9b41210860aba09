#pragma once

class Autostart;
class MessageBox;
class SettingsFile;

// Writes the 21 default values of the fixed sections and registers the
// program to start at login. Other keys, the App section among them, stay
// as they are. The values reach the file in one replacement, so a new file
// is either complete or absent. When the file cannot be written it leaves
// the start at login alone and returns false, silently: at start-up the
// missing file has a message of its own.
bool WriteDefaultValues(const SettingsFile& file, Autostart& autostart);

// The same for the "Load Default Settings" button, which shows "Error
// Loading Default Setting." when the file cannot be written.
bool WriteDefaultSettings(const SettingsFile& file, Autostart& autostart, MessageBox& messageBox);
