/*
 * Builds the Startup page: the box for starting with the system, a framed pair of options for what
 * happens after startup, a hint line and the save button. The box and the options follow the
 * startup model and write back when ticked or chosen. Saving goes through the settings saver.
 */
#include "core/pages/StartupPage.h"

#include "controls/CommandButton.h"
#include "controls/Shape.h"
#include "core/Pictures.h"
#include "core/pages/PageBinding.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageControls.h"
#include "settings/SettingsPages.h"
#include "settings/SettingsSaver.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace PageControls;
using namespace PageBinding;

StartupPage::StartupPage(QWidget* parent)
    : Page(parent)
{
    chkStartupAuto
        = checkBox(this, QStringLiteral("Start automatically with the windows"), 840, 360, 3255, 195);
    auto* frame = new Shape(this, Shape::Kind::Rectangle, lineGrey);
    place(frame, 360, 960, 4095, 1215);
    // The caption overlaps the top edge of the frame, and filling its background hides the line
    // behind the caption's text.
    label(this, QStringLiteral(" After startup : "), 480, 840)->setAutoFillBackground(true);
    optStartup[0] = optionButton(this, QStringLiteral("Minimize to tray"), 1440, 1200, 2175, 255);
    optStartup[1] = optionButton(this, QStringLiteral("Hide the application"), 1440, 1680, 2175, 255);
    Image2 = image(this, Pictures::application(devicePixelRatioF()), 240, 2400, 480, 480);
    auto* hint = new QLabel(QStringLiteral("Press Win + Q to hide/unhide the tallowick"), this);
    place(hint, 840, 2520, 3735, 255);
    cmdStartupSave = commandButton(this, QStringLiteral("Save New Settings"), 720, 3000, 3615);
}

void StartupPage::bind(const SettingsPages& models)
{
    StartupModel& model = models.startup;
    follow(model, this, [this, &model] {
        showTick(chkStartupAuto, model.chkStartupAuto());
        // With no option stored (index -1), this call checks neither button and leaves them as
        // they are.
        showOption(optStartup, model.optStartup());
    });
    onTick(chkStartupAuto, [&model](int value) { model.setChkStartupAuto(value); });
    // Only the button that becomes checked writes, so one user choice writes a single index.
    onChoose(optStartup, [&model](int i) { model.selectOptStartup(i); });
}

void StartupPage::connectCommands(const PageCommands& commands)
{
    SettingsSaver& saver = commands.saver;
    QObject::connect(cmdStartupSave, &CommandButton::Click, [&saver] { saver.cmdStartupSaveClick(); });
}

std::string StartupPage::shown()
{
    return "Startup settings.";
}
