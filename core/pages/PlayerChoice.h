#pragma once

#include <QObject>

#include <array>

class FileChooser;
class MediaPlayerFinder;
class ProgramIcons;
class QLabel;
class QRadioButton;
class QWidget;
class TextBox;

// The player choice of the Miscellaneous page: choosing an option draws the
// chosen player's icon; the player box, when it gains the focus, opens the
// file dialog, and a picked program becomes the "Other" player.
class PlayerChoice final : public QObject
{
public:
    struct Controls
    {
        std::array<QRadioButton*, 2> optPlayVcd; // "Windows Media Player", "Other"
        TextBox& txtPlayer;
        QLabel& picPlayer;
        QWidget& cmdSaveMisc;
    };

    PlayerChoice(
        Controls controls, FileChooser& chooser, const MediaPlayerFinder& players, ProgramIcons& icons);

    void showPlayerIcon(int index);
    void pickPlayer();

private:
    Controls m_controls;
    FileChooser& m_chooser;
    const MediaPlayerFinder& m_players;
    ProgramIcons& m_icons;
};
