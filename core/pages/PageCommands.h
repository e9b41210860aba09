#pragma once

class AppListEditor;
class AppSearch;
class FileChooser;
class HotkeyBoxFlow;
class MediaPlayerFinder;
class ProgramIcons;
class ScheduledTimer;
class SettingsSaver;

// What the pages' buttons, boxes and timers set off. Each page connects its
// own controls to these once they are built.
struct PageCommands
{
    SettingsSaver& saver;
    HotkeyBoxFlow& hotkeyBoxes;
    ScheduledTimer& scheduledTimer;
    AppListEditor& appList;
    AppSearch& appSearch;
    FileChooser& fileChooser;
    const MediaPlayerFinder& mediaPlayers;
    ProgramIcons& programIcons;
};
