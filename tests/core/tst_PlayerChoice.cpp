/*
 * Tests PlayerChoice, which links the Miscellaneous page's two player option buttons, the player
 * path box, the icon label and the save button. Checking an option looks up that player's program
 * and either shows its icon or clears the label. Focus on the path box opens a file chooser whose
 * pick becomes the "Other" player. The rig builds the controls in a plain window and gives
 * PlayerChoice a scripted FakeFileChooser, a MediaPlayerFinder that searches only the scratch
 * directory's bin, and ProgramIcons.
 */
#include "apps/ProgramIcon.h"
#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/pages/PlayerChoice.h"
#include "platform/fake/FakeFileChooser.h"
#include "tests/cd/CdFixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// The Miscellaneous page's player controls with a scripted file dialog; the
// system's media player is looked for in the scratch directory's "bin".
struct MiscPageRig
{
    // Members are built in declaration order, so scratch must come before players, which reads
    // scratch.path("bin").
    CdScratch scratch;
    QWidget window;
    QRadioButton* systemPlayer = new QRadioButton(QStringLiteral("Windows Media Player"), &window);
    QRadioButton* other = new QRadioButton(QStringLiteral("Other"), &window);
    TextBox* txtPlayer = new TextBox(&window);
    QLabel* picPlayer = new QLabel(&window);
    CommandButton* cmdSaveMisc = new CommandButton(&window);
    FakeFileChooser chooser;
    MediaPlayerFinder players { { scratch.path("bin") } };
    ProgramIcons icons;
    // Declared last because it holds the controls, chooser, players and icons, which all have to
    // exist first.
    PlayerChoice choice { PlayerChoice::Controls {
                              { systemPlayer, other }, *txtPlayer, *picPlayer, *cmdSaveMisc },
        chooser, players, icons };

    MiscPageRig()
    {
        txtPlayer->setText(QStringLiteral("Click here to select player"));
        // Strong focus lets the save button take the focus back after the file dialog, as
        // aPickedProgramBecomesTheOtherPlayer checks.
        cmdSaveMisc->setFocusPolicy(Qt::StrongFocus);
        window.show();
    }
    bool iconShown() const { return !picPlayer->pixmap().isNull(); }
};

} // namespace

class tst_PlayerChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosingAnOptionDrawsThatPlayersIcon()
    {
        MiscPageRig rig;
        // A non-null pixmap set beforehand makes the clearing visible: bin is still empty, so
        // checking the system player removes it.
        rig.picPlayer->setPixmap(QPixmap(8, 8));
        rig.systemPlayer->setChecked(true); // no media player installed
        QVERIFY(!rig.iconShown());

        rig.txtPlayer->setText(QString::fromStdString(rig.scratch.program("tools/player")));
        rig.other->setChecked(true);
        QVERIFY(rig.iconShown());

        rig.txtPlayer->setText(QStringLiteral("Click here to select player"));
        rig.systemPlayer->setChecked(true);
        // bin/mpv is created after the finder was built, yet checking the system player again
        // shows its icon, so the player is looked up when the option is checked.
        rig.scratch.program("bin/mpv");
        // The placeholder text names no file, so "Other" finds nothing to draw.
        rig.other->setChecked(true); // a path that names no file
        QVERIFY(!rig.iconShown());
        rig.systemPlayer->setChecked(true);
        QVERIFY(rig.iconShown());
    }

    void aPickedProgramBecomesTheOtherPlayer()
    {
        MiscPageRig rig;
        rig.systemPlayer->setChecked(true);
        const std::string player = rig.scratch.program("my players/play it");
        rig.chooser.answer("  " + player + " ");

        emit rig.txtPlayer->FocusGained();

        QCOMPARE(rig.chooser.requests().size(), size_t(1));
        QCOMPARE(rig.chooser.requests()[0].filterName, std::string("Executable Files (*.EXE)"));
        QVERIFY(rig.chooser.requests()[0].executablesOnly);
        // Once the dialog returns, focus lands on the save button instead of staying on the path
        // box.
        QCOMPARE(rig.window.focusWidget(), static_cast<QWidget*>(rig.cmdSaveMisc));
        QCOMPARE(rig.txtPlayer->Text(), QString::fromStdString(player));
        QVERIFY(rig.other->isChecked());
        QVERIFY(rig.iconShown());
    }

    // No answer is scripted, which the test treats as a cancelled dialog: one request is made, and
    // both the text and the checked option stay as they were.
    void aCancelledDialogChangesNothing()
    {
        MiscPageRig rig;
        rig.systemPlayer->setChecked(true);

        emit rig.txtPlayer->FocusGained();

        QCOMPARE(rig.chooser.requests().size(), size_t(1));
        QCOMPARE(rig.txtPlayer->Text(), QStringLiteral("Click here to select player"));
        QVERIFY(rig.systemPlayer->isChecked());
    }
};

QTEST_MAIN(tst_PlayerChoice)
#include "tst_PlayerChoice.moc"
