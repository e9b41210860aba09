/*
 * Ties the two player options, the player box and the icon together. Checking an option redraws
 * the icon, and focusing the box opens a file dialog. A picked file fills the box and checks the
 * second option.
 */
#include "core/pages/PlayerChoice.h"

#include "apps/PickFile.h"
#include "apps/ProgramIcon.h"
#include "cd/MediaPlayerFinder.h"
#include "controls/TextBox.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

PlayerChoice::PlayerChoice(
    Controls controls, FileChooser& chooser, const MediaPlayerFinder& players, ProgramIcons& icons)
    : m_controls(controls)
    , m_chooser(chooser)
    , m_players(players)
    , m_icons(icons)
{
    for (int i = 0; i < 2; ++i)
        connect(m_controls.optPlayVcd[size_t(i)], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                showPlayerIcon(i);
        });
    connect(&m_controls.txtPlayer, &TextBox::FocusGained, this, &PlayerChoice::pickPlayer);
}

void PlayerChoice::showPlayerIcon(int index)
{
    // Option 0 asks the media player finder for its path. Option 1 uses whatever the box holds,
    // which may be empty.
    const std::string player
        = index == 0 ? m_players.FindMediaPlayer() : m_controls.txtPlayer.Text().toStdString();
    DrawProgramIcon(m_controls.picPlayer, player, m_icons);
}

void PlayerChoice::pickPlayer()
{
    // The box may go away while the dialog runs (the window closes).
    const QPointer<TextBox> box = &m_controls.txtPlayer;
    // The focus moves to the save button first, so when the dialog closes the focus returns there
    // and not to the box, where it would open the dialog again.
    m_controls.cmdSaveMisc.setFocus();
    const std::string path = PickFile(m_chooser, false);
    if (!box)
        return;
    box->ShowNormal();
    // A cancelled dialog gives an empty path, and then the box and the options stay as they were.
    if (path.empty())
        return;
    box->setText(QString::fromStdString(path));
    DrawProgramIcon(m_controls.picPlayer, path, m_icons);
    // If this option was not checked already, checking it also fires toggled, which redraws the
    // icon from the box through showPlayerIcon(1).
    m_controls.optPlayVcd[1]->setChecked(true);
}
