/*
 * Builds the Miscellaneous page: the two video CD player options, the player path box, two
 * pictures, and the default and save buttons. The path and the option are bound to the CD model.
 * When commands are connected, the page hands the options, box, picture and save button to a
 * PlayerChoice. PlayerChoice draws the chosen player's icon and runs the file dialog. The page
 * owns that PlayerChoice, so it lives as long as the page does.
 */
#include "core/pages/MiscPage.h"

#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/Pictures.h"
#include "core/pages/PageBinding.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageControls.h"
#include "core/pages/PlayerChoice.h"
#include "settings/SettingsPages.h"
#include "settings/SettingsSaver.h"

#include <QLabel>
#include <QRadioButton>

using namespace PageControls;
using namespace PageBinding;

MiscPage::MiscPage(QWidget* parent)
    : Page(parent)
{
    label(this, QStringLiteral(" Play viedo file with : "), 240, 240);
    // picPlayer shows the chosen player's icon, drawn by PlayerChoice. imgPlayer below is given
    // the application picture each time the page is shown.
    picPlayer = image(this, QPixmap(), 840, 650, 495, 495);
    optPlayVcd[0] = optionButton(this, QStringLiteral("Windows Media Player"), 1680, 660, 2655, 255);
    optPlayVcd[1] = optionButton(this, QStringLiteral("Other"), 1680, 1020, 1215, 255);
    imgPlayer = image(this, QPixmap(), 840, 1410, 480, 480);
    txtPlayer = textBox(this, QString(), 1680, 1470, 2895);
    cmdLoadDefaultSettings = commandButton(this, QStringLiteral("Load Default Settings"), 720, 2400, 3615);
    cmdSaveMisc = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

void MiscPage::bind(const SettingsPages& models)
{
    CdModel& model = models.cd;
    follow(model, this, [this, &model] {
        showText(txtPlayer, model.txtPlayer());
        showOption(optPlayVcd, model.optPlayVcd());
    });
    onEdit(txtPlayer, [&model](const std::string& text) { model.setTxtPlayer(text); });
    onChoose(optPlayVcd, [&model](int i) { model.selectOptPlayVcd(i); });
}

// Defined here, where PlayerChoice is a complete type, so that the unique_ptr can delete it.
MiscPage::~MiscPage() = default;

void MiscPage::connectCommands(const PageCommands& commands)
{
    // The player's icon shows what the settings chose.
    m_playerChoice = std::make_unique<PlayerChoice>(
        PlayerChoice::Controls { optPlayVcd, *txtPlayer, *picPlayer, *cmdSaveMisc }, commands.fileChooser,
        commands.mediaPlayers, commands.programIcons);
    // bind has already checked the option stored in the model, and that toggled signal fired
    // before PlayerChoice was listening. So the icon for the checked option is drawn here once.
    for (int i = 0; i < 2; ++i)
        if (optPlayVcd[size_t(i)]->isChecked())
            m_playerChoice->showPlayerIcon(i);
    SettingsSaver& saver = commands.saver;
    QObject::connect(cmdSaveMisc, &CommandButton::Click, [&saver] { saver.cmdSaveMiscClick(); });
    QObject::connect(
        cmdLoadDefaultSettings, &CommandButton::Click, [&saver] { saver.cmdLoadDefaultSettingsClick(); });
}

std::string MiscPage::shown()
{
    imgPlayer->setPixmap(Pictures::application(devicePixelRatioF()));
    return "Miscellaneous options.";
}
