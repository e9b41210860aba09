/*
 * Builds the Shutdown page: four rows of picture, caption and hotkey box, one for each power
 * action, plus the warning check box and the save button. The boxes and the check box follow the
 * shutdown model and write edits back by index. Each hotkey box is attached to the shared hotkey
 * flow together with the save button, and a click on that button saves through the settings saver.
 */
#include "core/pages/ShutdownPage.h"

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

ShutdownPage::ShutdownPage(QWidget* parent)
    : Page(parent)
{
    const QString actions[] = { QStringLiteral("Shutdown : "), QStringLiteral("Reboot : "),
        QStringLiteral("Logoff : "), QStringLiteral("Standby : ") };
    for (int i = 0; i < 4; ++i) {
        // The rows are 600 twips apart, so row 0 is at 120 and row 3 at 1920. Captions sit 135
        // twips lower and boxes 75 twips lower to line up with the 480-twip picture.
        const double y = 120 + i * 600;
        imgShutdown[size_t(i)] = image(this, Pictures::powerAction(i, devicePixelRatioF()), 480, y, 480, 480);
        label(this, actions[i], 1200, y + 135);
        txtShutdown[size_t(i)] = textBox(this, QString(), 2400, y + 75, 2055);
    }
    chkShutdownWarn = checkBox(this, QStringLiteral("Enable warning window"), 1200, 2550, 2655, 255);
    cmdShutdown = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

void ShutdownPage::bind(const SettingsPages& models)
{
    ShutdownModel& model = models.shutdown;
    follow(model, this, [this, &model] {
        for (int i = 0; i < 4; ++i)
            showText(txtShutdown[size_t(i)], model.txtShutdown(i));
        showTick(chkShutdownWarn, model.chkShutdownWarn());
    });
    // Box i writes model entry i, so the row order here fixes which power action each box stores.
    bindTexts(txtShutdown, [&model](int i, const std::string& text) { model.setTxtShutdown(i, text); });
    onTick(chkShutdownWarn, [&model](int value) { model.setChkShutdownWarn(value); });
}

void ShutdownPage::connectCommands(const PageCommands& commands)
{
    for (TextBox* box : txtShutdown)
        commands.hotkeyBoxes.attach(*box, *cmdShutdown);
    SettingsSaver& saver = commands.saver;
    QObject::connect(cmdShutdown, &CommandButton::Click, [&saver] { saver.cmdShutdownClick(); });
}

std::string ShutdownPage::shown()
{
    return "Edit shutdown hotkeys.";
}
