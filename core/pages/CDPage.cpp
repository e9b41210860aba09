/*
 * Builds the Compact Disk page: the drive picture with a red cross laid over it, the drive line,
 * three hotkey boxes and the auto-play box. It binds them all to the CD model. Every model change
 * redraws the drive line once the drive is known, and redraws the boxes. Edits and ticks are
 * written straight back. The hotkey boxes go through the shared hotkey box flow together with the
 * save button, and the button asks the settings saver to save.
 */
#include "core/pages/CDPage.h"

#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/Pictures.h"
#include "core/pages/PageBinding.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageControls.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "settings/SettingsPages.h"
#include "settings/SettingsSaver.h"

#include <QCheckBox>
#include <QLabel>

using namespace PageControls;
using namespace PageBinding;

CDPage::CDPage(QWidget* parent)
    : Page(parent)
{
    imgCDDrive[0] = image(this, Pictures::cdDrive(devicePixelRatioF()), 720, 120, 480, 480);
    // The cross sits exactly over the drive picture and stays hidden until the model reports that
    // there is no drive.
    imgCDDrive[1] = image(this, Pictures::redCross(devicePixelRatioF()), 720, 120, 480, 480);
    imgCDDrive[1]->hide();
    lblCDDrive = label(this, QStringLiteral("Your CD-ROM Drive is : "), 1440, 270);
    const QString captions[] = { QStringLiteral("Eject CD Tray : "), QStringLiteral("Close CD Tray : "),
        QStringLiteral("Play Video CD :") };
    for (int i = 0; i < 3; ++i) {
        // The rows are 480 twips apart, at 840, 1320 and 1800, and each caption sits 45 twips
        // lower to line up with its box.
        const double y = 840 + i * 480;
        label(this, captions[i], 720, y + 45);
        txtCDDrive[size_t(i)] = textBox(this, QString(), 2400, y, 2055);
    }
    chkAutoPlay = checkBox(this, QStringLiteral("Auto play video CD"), 1200, 2400, 3255, 255);
    cmdSaveCDSettings = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

void CDPage::bind(const SettingsPages& models)
{
    CdModel& model = models.cd;
    follow(model, this, [this, &model] {
        // Until the drive lookup is known, the label keeps its constructor text and the cross
        // keeps its state. Once known, an empty drive name means there is no drive.
        if (model.cdDriveKnown()) {
            const std::string drive = model.cdDrive();
            imgCDDrive[1]->setHidden(!drive.empty());
            lblCDDrive->setText(drive.empty()
                    ? QStringLiteral("No CD Rom is available in your system.")
                    : QStringLiteral("Your CD-ROM Drive is : ") + QString::fromStdString(drive));
            // label() sized the label only to its first text, so the longer no-drive message or a
            // drive name needs a new size.
            lblCDDrive->adjustSize();
        }
        for (int i = 0; i < 3; ++i)
            showText(txtCDDrive[size_t(i)], model.txtCDDrive(i));
        showTick(chkAutoPlay, model.chkAutoPlay());
    });
    // Box i writes model entry i, so the order of txtCDDrive must match the model's order of CD
    // hotkeys.
    bindTexts(txtCDDrive, [&model](int i, const std::string& text) { model.setTxtCDDrive(i, text); });
    onTick(chkAutoPlay, [&model](int value) { model.setChkAutoPlay(value); });
}

void CDPage::connectCommands(const PageCommands& commands)
{
    for (TextBox* box : txtCDDrive)
        commands.hotkeyBoxes.attach(*box, *cmdSaveCDSettings);
    SettingsSaver& saver = commands.saver;
    QObject::connect(cmdSaveCDSettings, &CommandButton::Click, [&saver] { saver.cmdSaveCDSettingsClick(); });
}

std::string CDPage::shown()
{
    return "CD ROM options.";
}
