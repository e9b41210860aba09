#pragma once

class Autostart;
class MessageBox;
class SettingsFile;

// Writes the 21 default values of the fixed sections and registers the
// program to start at login. Other keys, the App section among them, stay
// as they are. The values reach the file in one replacement, so a new file
// is either complete or absent. When the file cannot be written it shows
// "Error Loading Default Setting.", leaves the start at login alone and
// returns false.
bool WriteDefaultSettings(const SettingsFile& file, Autostart& autostart, MessageBox& messageBox);
