#pragma once

#include <QObject>

#include <array>
#include <string>

// The values of the Compact Disk page (the drive found at load, the three
// hotkey texts, "Auto play video CD") and of the player choice on the
// Miscellaneous page. Option groups hold the chosen position, -1 when none
// is chosen.
class CdModel : public QObject
{
    Q_OBJECT

public:
    // The drive the settings load found (a device path); empty when there
    // is none.
    std::string cdDrive() const { return m_drive; }
    // No drive was found at load (false before the load looked).
    bool cdDriveMissing() const { return m_driveKnown && m_drive.empty(); }
    bool cdDriveKnown() const { return m_driveKnown; }
    void showCDDrive(const std::string& root);

    std::string txtCDDrive(int index) const { return m_hotkeys.at(size_t(index)); }
    void setTxtCDDrive(int index, const std::string& text);
    int chkAutoPlay() const { return m_autoPlay; }
    // Emits autoPlayChanged when the value changes, whoever ticks the box.
    void setChkAutoPlay(int value);

    std::string txtPlayer() const { return m_player; }
    void setTxtPlayer(const std::string& text);
    // optPlayVcd(0), "Windows Media Player", is chosen.
    bool optPlayVcdSystemPlayer() const { return m_playerOption == 0; }
    int optPlayVcd() const { return m_playerOption; }
    void selectOptPlayVcd(int index);

signals:
    void changed();
    void autoPlayChanged(bool ticked);

private:
    std::string m_drive;
    bool m_driveKnown = false;
    std::array<std::string, 3> m_hotkeys;
    int m_autoPlay = 0;
    std::string m_player = "Click here to select player";
    int m_playerOption = -1;
};
