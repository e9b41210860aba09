/*
 * Builds the Volume page's boxes, colour lists and swatches at fixed positions, then ties them to
 * the volume model both ways once bind runs. The model's changes refresh the boxes and lists, and
 * edits write back per index. Each list's selection repaints its swatch through showSwatch.
 * connectCommands lets the two hotkey boxes ask for a hotkey and sends the save button to the
 * settings saver. shown picks the page's status text by whether any sound device is counted.
 */
#include "core/pages/VolumePage.h"

#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/pages/PageBinding.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageControls.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "platform/SoundDevices.h"
#include "settings/SettingsPages.h"
#include "settings/SettingsSaver.h"
#include "volume/ColourNames.h"
#include "volume/VolumeColours.h"

#include <QComboBox>
#include <QLabel>

using namespace PageControls;
using namespace PageBinding;

VolumePage::VolumePage(QWidget* parent, const SoundDevices& sound)
    : Page(parent)
    , m_sound(sound)
{
    label(this, QStringLiteral("Increase volume : "), 480, 375);
    txtVolume[0] = textBox(this, QString(), 2400, 330, 2055);
    label(this, QStringLiteral("Decrease volume : "), 480, 855);
    txtVolume[1] = textBox(this, QString(), 2400, 810, 2055);
    label(this, QStringLiteral("Increase/decrease volume in steps of : "), 240, 1335);
    txtVolume[2] = textBox(this, QString(), 3600, 1290, 855);
    // One list of colour names fills both lists, so an entry's position is the value the model
    // stores and VolumeColours::at reads.
    QStringList colours;
    for (std::string_view name : colourNames())
        colours << QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QString captions[] = { QStringLiteral("Volume in range : "), QStringLiteral("Out of range : ") };
    for (int i = 0; i < 2; ++i) {
        // Rows sit 480 apart: the first at 1860, the second at 2340, with the caption 45 lower and
        // the swatch 22 higher.
        const double y = 1860 + i * 480;
        label(this, captions[i], 480, y + 45);
        comboColors[i] = dropDownList(this, 2400, y, 1575, 330);
        comboColors[i]->addItems(colours);
        // No entry is chosen until bind sets the model's value, and the swatch stays grey until
        // then.
        comboColors[i]->setCurrentIndex(-1);
        lblVolumeColor[i] = new QLabel(this);
        lblVolumeColor[i]->setAutoFillBackground(true);
        lblVolumeColor[i]->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128);"));
        place(lblVolumeColor[i], 4080, y - 22, 375, 375);
    }
    cmdSaveVolumeSettings = commandButton(this, QStringLiteral("Save Settings"), 720, 3000, 3615);
}

void VolumePage::bind(const SettingsPages& models)
{
    VolumeModel& model = models.volume;
    // Runs whenever the model changes; setting a list's index here also fires its
    // currentIndexChanged, which the swatch connections below follow.
    follow(model, this, [this, &model] {
        for (int i = 0; i < 3; ++i)
            showText(txtVolume[size_t(i)], model.txtVolume(i));
        for (int i = 0; i < 2; ++i)
            comboColors[size_t(i)]->setCurrentIndex(model.comboColors(i));
    });
    bindTexts(txtVolume, [&model](int i, const std::string& text) { model.setTxtVolume(i, text); });
    // Each list writes its new position to the model under its own index i, captured by value.
    for (int i = 0; i < 2; ++i)
        QObject::connect(comboColors[size_t(i)], &QComboBox::currentIndexChanged, this,
            [&model, i](int position) { model.setComboColors(i, position); });
    // The swatches show what the settings chose, and follow the lists from
    // now on, whether the user or the settings loader picks the entry.
    for (int i = 0; i < 2; ++i) {
        QObject::connect(
            comboColors[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { showSwatch(i); });
        // Paints the swatch once now, because the connection above only reacts to later changes.
        showSwatch(i);
    }
}

void VolumePage::showSwatch(int index)
{
    // The page's labels take their look from style sheets, which a palette
    // cannot override.
    const QColor colour = VolumeColours::at(comboColors.at(size_t(index))->currentIndex());
    lblVolumeColor.at(size_t(index))
        ->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

void VolumePage::connectCommands(const PageCommands& commands)
{
    // The step is a number, not a hotkey: only the first two boxes ask.
    for (int i = 0; i < 2; ++i)
        commands.hotkeyBoxes.attach(*txtVolume[size_t(i)], *cmdSaveVolumeSettings);
    SettingsSaver& saver = commands.saver;
    QObject::connect(
        cmdSaveVolumeSettings, &CommandButton::Click, [&saver] { saver.cmdSaveVolumeSettingsClick(); });
}

std::string VolumePage::shown()
{
    // A count of zero devices gives the notice that no sound card is installed.
    return m_sound.count() > 0 ? "Volume control options." : "Sound card is not installed in your system.";
}
