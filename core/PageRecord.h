#pragma once

#include <array>
#include <string>
#include <vector>

// The values of the settings pages before the pages are built: a hidden
// start loads the settings here, hotkeys read them here, and the pages take
// them over when the window is first needed. Option groups hold the chosen
// position, -1 when none is chosen.
struct PageRecord
{
    struct App
    {
        std::string title;
        std::string path;
        std::string key;
    };

    int chkStartupAuto = 0;
    int optStartup = -1;
    std::array<std::string, 4> txtShutdown;
    int chkShutdownWarn = 0;
    std::array<std::string, 3> txtCDDrive;
    int chkAutoPlay = 0;
    std::array<std::string, 3> txtVolume;
    std::array<int, 2> comboColors { -1, -1 };
    std::vector<App> apps;
    int selectedApp = -1;
    std::array<std::string, 3> txtTimer { "00", "00", "00" };
    int optTimer = -1;
    std::string txtTimerAppPath;
    std::string txtPlayer = "Click here to select player";
    int optPlayVcd = -1;
};
