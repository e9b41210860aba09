/*
 * Tests the hotkey selection dialog as HotkeyAsker opens it and HotkeyBoxFlow drives it from a
 * settings page's hotkey box. focusBox starts the box's focus flow, and a zero-delay timer set up
 * beforehand runs the test's steps on the open dialog from inside that call, while the flow serves
 * events. The helper close covers the ways the tests shut the dialog. The cases check the layout,
 * how a preset text fills the checkboxes, character and label, that only Set with a character
 * writes the box, conflict notes, the zoom pauses counted by a FakePacer, takeover by a second
 * box, a cancel during the opening zoom, and answers given without a dialog.
 */
#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/TextBox.h"
#include "hotkeys/HotkeyAsker.h"
#include "hotkeys/HotkeyBoxFlow.h"
#include "hotkeys/formSelectHotkey.h"
#include "platform/fake/FakePacer.h"
#include "platform/fake/FakeScreenSize.h"
#include "platform/fake/FakeWindowHints.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

// A settings page with one hotkey box and its save button.
struct Page
{
    // Members are built in declaration order, so window must come before the box and button that
    // take it as their parent; as children they are destroyed along with it.
    QWidget window;
    TextBox* box = new TextBox(&window);
    CommandButton* save = new CommandButton(&window);

    explicit Page(const QString& text)
    {
        box->setText(text);
        save->setCaption(QStringLiteral("Save Settings"));
        // StrongFocus lets the save button take the page's focus while the dialog is open, which
        // tickingWinAndSettingChangesTheBox checks.
        save->setFocusPolicy(Qt::StrongFocus);
        window.show();
    }
};

// The ways of closing the dialog; only Set may change the box.
enum class Close { Set, Cancel, CloseBox, WindowManager, EscapeKey };

void close(formSelectHotkey& dialog, Close how)
{
    switch (how) {
    case Close::Set:
        // Click is emitted directly, as if the button had been pressed.
        emit dialog.cmdOk()->Click();
        break;
    case Close::Cancel:
        emit dialog.cmdCancel()->Click();
        break;
    case Close::CloseBox:
        // FormClose stands for the close box on the dialog's own title bar.
        emit dialog.formControl()->FormClose();
        break;
    case Close::WindowManager:
        // QWidget::close, as a close request from the window manager.
        dialog.close();
        break;
    case Close::EscapeKey:
        // Escape only reaches the dialog once it is the active window. A failing QVERIFY here
        // returns from close alone, but the failure is still recorded for the test.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        break;
    }
}

// Builds one character per checkbox, '1' for checked, for indexes 0 to 3, which the data rows read
// as Alt, Shift, Ctrl, Win; Ctrl with Alt gives "1010".
QString checkedKeys(const formSelectHotkey& dialog)
{
    QString keys;
    for (int index = 0; index < 4; ++index)
        keys += dialog.chkKey(index)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return keys;
}

} // namespace

// Registering the enum lets Close serve as a QTest data column type.
Q_DECLARE_METATYPE(Close)

class tst_formSelectHotkey : public QObject
{
    Q_OBJECT

    FakeScreenSize m_screen { QSize(1280, 1024) };
    FakeWindowHints m_hints;

    // Runs the box's focus flow; during the dialog's wait, whileOpen works it.
    void focusBox(HotkeyAsker& asker, Page& page, const std::function<void(formSelectHotkey&)>& whileOpen)
    {
        HotkeyBoxFlow flow(asker);
        bool ran = false;
        // The timer is set before FocusGained so that it fires from the dialog's wait inside that
        // call. Afterwards, ran shows that the steps really ran, and a null dialog fails the step
        // instead.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(asker.dialog());
            ran = true;
            whileOpen(*asker.dialog());
        });
        flow.FocusGained(*page.box, *page.save);
        QVERIFY(ran);
    }

private slots:
    void layout()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        asker.showDialog();
        formSelectHotkey* dialog = asker.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Hot Key"));
        // The size is fixed at 312 by 226 and the window is frameless; its title bar is the form
        // control, which spans the dialog's full width.
        QCOMPARE(dialog->size(), QSize(312, 226));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog->chkKey(formSelectHotkey::Alt)->text(), QStringLiteral("Alt"));
        QCOMPARE(dialog->chkKey(formSelectHotkey::Shift)->text(), QStringLiteral("Shift"));
        QCOMPARE(dialog->chkKey(formSelectHotkey::Ctrl)->text(), QStringLiteral("Ctrl"));
        QCOMPARE(dialog->chkKey(formSelectHotkey::Win)->text(), QStringLiteral("Win"));
        QCOMPARE(dialog->chkKey(formSelectHotkey::Win)->geometry(), QRect(182, 72, 49, 17));
        QCOMPARE(dialog->txtChar()->geometry(), QRect(148, 104, 89, 22));
        QCOMPARE(dialog->cmdOk()->Caption(), QStringLiteral("Set"));
        QCOMPARE(dialog->cmdCancel()->Caption(), QStringLiteral("Cancel"));
        QCOMPARE(dialog->formControl()->Caption(), QStringLiteral("Tallowick v1.0"));
        QCOMPARE(dialog->formControl()->width(), dialog->width());
        QVERIFY(dialog->formControl()->onTop());
        // Presetting before the grab gives the saved picture a filled-in hotkey.
        dialog->preset(QStringLiteral("Ctrl + Alt + X"));
        // A picture is saved only when this variable names a directory; otherwise nothing is
        // written.
        const QString artifacts = qEnvironmentVariable("TALLOWICK_ARTIFACTS");
        if (!artifacts.isEmpty()) {
            QDir().mkpath(artifacts);
            dialog->grab().save(artifacts + QStringLiteral("/formSelectHotkey.png"));
        }
        close(*dialog, Close::Cancel);
    }

    void theDialogTakesTheKeyboardForTheCharacter()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(QStringLiteral("Ctrl + Alt + X"));
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            // Focus goes to the character box's inner editor, so the next typed key lands there.
            QCOMPARE(dialog.focusWidget(), dialog.txtChar()->innerBox());
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // The character typed next replaces the preset one.
            QTest::keyClick(dialog.txtChar()->innerBox(), Qt::Key_K, Qt::NoModifier);
            QCOMPARE(dialog.lblShortcutKey()->text(), QStringLiteral("Ctrl + Alt + K"));
            // Escape closes without Set, so the box keeps X, as the checks below show.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(!asker.dialog());
        QCOMPARE(page.box->Text(), QStringLiteral("Ctrl + Alt + X"));
    }

    void aHotkeyInUseElsewhereIsToldUnderTheHotkey()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        std::vector<std::string> ownTexts;
        // The check receives the candidate text and the box's own text, and returns a non-empty
        // message only for a conflict.
        asker.setConflictCheck([&](const std::string& text, const std::string& ownText) {
            ownTexts.push_back(ownText);
            return text == "Ctrl + Alt + L" ? text + " is also used by Reboot" : std::string();
        });
        Page page(QStringLiteral("Ctrl + Alt + X"));
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            // The preset Ctrl + Alt + X gets no note.
            QCOMPARE(dialog.lblConflict()->text(), QString());
            dialog.txtChar()->setText(QStringLiteral("L"));
            QCOMPARE(dialog.lblConflict()->text(), QStringLiteral("Ctrl + Alt + L is also used by Reboot"));
            QVERIFY(dialog.lblConflict()->isVisible());
            // Adding Win gives Ctrl + Alt + Win + L, which the check passes, so the note clears;
            // the second click takes Win off again before Set.
            dialog.chkKey(formSelectHotkey::Win)->click();
            QCOMPARE(dialog.lblConflict()->text(), QString());
            dialog.chkKey(formSelectHotkey::Win)->click();
            const QString artifacts = qEnvironmentVariable("TALLOWICK_ARTIFACTS");
            if (!artifacts.isEmpty()) {
                QDir().mkpath(artifacts);
                dialog.grab().save(artifacts + QStringLiteral("/formSelectHotkey_conflict.png"));
            }
            // Nothing is refused: Set takes the hotkey all the same.
            close(dialog, Close::Set);
        });
        QCOMPARE(page.box->Text(), QStringLiteral("Ctrl + Alt + L"));
        // The box's own text is never a conflict with itself.
        QVERIFY(!ownTexts.empty());
        // The first call already carries the box's text, Ctrl + Alt + X, as the own text.
        QCOMPARE(ownTexts.front(), std::string("Ctrl + Alt + X"));
    }

    void presetComposesTheLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checked"); // Alt, Shift, Ctrl, Win
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("label");
        QTest::newRow("Ctrl + Alt + X") << "Ctrl + Alt + X"
                                        << "1010"
                                        << "X"
                                        << "Ctrl + Alt + X";
        // Without spaces the text still parses, and the label puts spaces back in.
        QTest::newRow("Win+1") << "Win+1"
                               << "0001"
                               << "1"
                               << "Win + 1";
        // Lower-case "alt" ticks nothing; the character keeps its case in the box but is shown
        // upper-case in the label.
        QTest::newRow("lower case") << "alt + z"
                                    << "0000"
                                    << "z"
                                    << "Z";
        // Whatever the order in the text, the label lists Ctrl, Alt, Shift, Win and then the
        // character.
        QTest::newRow("all four") << "Shift + Win + Ctrl + Alt + k"
                                  << "1111"
                                  << "k"
                                  << "Ctrl + Alt + Shift + Win + K";
        // An empty text leaves every box unticked and every field empty.
        QTest::newRow("empty") << ""
                               << "0000"
                               << ""
                               << "";
    }

    void presetComposesTheLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, checked);
        QFETCH(QString, character);
        QFETCH(QString, label);
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(text);
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            QCOMPARE(checkedKeys(dialog), checked);
            QCOMPARE(dialog.txtChar()->Text(), character);
            QCOMPARE(dialog.lblShortcutKey()->text(), label);
            close(dialog, Close::Cancel);
        });
    }

    void tickingWinAndSettingChangesTheBox()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(QStringLiteral("Ctrl + Alt + X"));
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            // While the dialog is open, the page's focus has moved to its save button.
            QCOMPARE(page.window.focusWidget(), page.save);
            dialog.chkKey(formSelectHotkey::Win)->click();
            QCOMPARE(dialog.lblShortcutKey()->text(), QStringLiteral("Ctrl + Alt + Win + X"));
            close(dialog, Close::Set);
        });
        QCOMPARE(page.box->Text(), QStringLiteral("Ctrl + Alt + Win + X"));
        QVERIFY(!asker.dialog());
    }

    void closingWithoutSetKeepsTheBox_data()
    {
        QTest::addColumn<Close>("how");
        QTest::newRow("Cancel") << Close::Cancel;
        QTest::newRow("close box") << Close::CloseBox;
        QTest::newRow("window manager") << Close::WindowManager;
        QTest::newRow("Escape") << Close::EscapeKey;
    }

    void closingWithoutSetKeepsTheBox()
    {
        QFETCH(Close, how);
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(QStringLiteral("Ctrl + Alt + X"));
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            // Ticking Win before closing makes sure that a change which was not Set is dropped.
            dialog.chkKey(formSelectHotkey::Win)->click();
            close(dialog, how);
        });
        QCOMPARE(page.box->Text(), QStringLiteral("Ctrl + Alt + X"));
        QVERIFY(!asker.dialog());
    }

    void setWithoutCharacterDoesNothing()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(QStringLiteral("Ctrl + Alt + X"));
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            dialog.txtChar()->setText(QString());
            // With no character the label keeps the modifiers and a trailing separator.
            QCOMPARE(dialog.lblShortcutKey()->text(), QStringLiteral("Ctrl + Alt + "));
            close(dialog, Close::Set);
            // Set without a character leaves the same dialog open and still held by the asker.
            QVERIFY(dialog.isOpen());
            QCOMPARE(asker.dialog(), &dialog);
            // A lower-case c is taken and shown upper-case in the box's new text.
            dialog.txtChar()->setText(QStringLiteral("c"));
            close(dialog, Close::Set);
        });
        QCOMPARE(page.box->Text(), QStringLiteral("Ctrl + Alt + C"));
    }

    void bareCharacterIsAHotkey()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page { QString() };
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            // With nothing chosen, Set is refused; a single character with no modifier is then
            // accepted as Q.
            close(dialog, Close::Set);
            QVERIFY2(dialog.isOpen(), "an empty dialog cannot be set");
            dialog.txtChar()->setText(QStringLiteral("q"));
            QCOMPARE(dialog.lblShortcutKey()->text(), QStringLiteral("Q"));
            close(dialog, Close::Set);
        });
        QCOMPARE(page.box->Text(), QStringLiteral("Q"));
    }

    void eachOpeningIsAFreshDialogThatZooms()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(QStringLiteral("Ctrl + Alt + X"));
        QPointer<formSelectHotkey> first;
        focusBox(asker, page, [&](formSelectHotkey& dialog) {
            first = &dialog;
            close(dialog, Close::Cancel);
        });
        // QPointer clears once the first dialog is destroyed, which may happen only at a later
        // event pass, hence the retrying wait.
        QTRY_VERIFY(!first);
        // The FakePacer recorded 20 pauses of 10 ms for the opening zoom, then 20 of 5 ms for the
        // closing zoom, 40 in all.
        const std::vector<int> open(20, 10);
        std::vector<int> openAndClose = open;
        openAndClose.insert(openAndClose.end(), 20, 5);
        QCOMPARE(pacer.pauses(), openAndClose);

        asker.showDialog();
        formSelectHotkey* second = asker.dialog();
        QVERIFY(second);
        // A second showing starts blank, without the first dialog's preset.
        QCOMPARE(checkedKeys(*second), QStringLiteral("0000"));
        QCOMPARE(second->txtChar()->Text(), QString());
        QCOMPARE(second->lblShortcutKey()->text(), QString());
        close(*second, Close::Cancel);
    }

    void secondAskTakesOverTheOpenDialog()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page first(QStringLiteral("Ctrl + Alt + X"));
        Page second(QStringLiteral("Win + 1"));
        HotkeyBoxFlow flow(asker);
        focusBox(asker, first, [&](formSelectHotkey& dialog) {
            // This timer is set before the second FocusGained, so it runs during the second box's
            // wait. By then the open dialog has been taken over and preset from Win + 1.
            QTimer::singleShot(0, this, [&] {
                QCOMPARE(asker.dialog(), &dialog);
                QCOMPARE(dialog.lblShortcutKey()->text(), QStringLiteral("Win + 1"));
                dialog.chkKey(formSelectHotkey::Shift)->click();
                close(dialog, Close::Set);
            });
            flow.FocusGained(*second.box, *second.save);
        });
        // Set writes only the second box; the first keeps its text.
        QCOMPARE(second.box->Text(), QStringLiteral("Shift + Win + 1"));
        QCOMPARE(first.box->Text(), QStringLiteral("Ctrl + Alt + X"));
    }

    void cancelDuringTheOpeningZoomClosesOnceItIsDone()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        int pausesAtCancel = -1;
        pacer.setOnPause([&] {
            // Cancel is sent at the fifth pause of the opening zoom, and the dialog still exists
            // just after it.
            if (pacer.pauses().size() == 5 && asker.dialog()) {
                pausesAtCancel = static_cast<int>(pacer.pauses().size());
                emit asker.dialog()->cmdCancel()->Click();
                QVERIFY(asker.dialog());
            }
        });
        asker.showDialog();
        QCOMPARE(pausesAtCancel, 5);
        QVERIFY(!asker.dialog());
        // The opening zoom finishes all 20 of its pauses before the closing zoom adds 20 more, so
        // showDialog returns with no dialog.
        QCOMPARE(pacer.pauses().size(), std::size_t(40));
        QCOMPARE(asker.AskHotkey(QStringLiteral("Win + 1")), QString());
    }

    void askWithoutOpenDialogReturnsEmpty()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        // With no dialog open, AskHotkey returns an empty text rather than waiting.
        QCOMPARE(asker.AskHotkey(QStringLiteral("Win + 1")), QString());
    }

    void nextAnswerAnswersWithoutADialog()
    {
        FakePacer pacer;
        HotkeyAsker asker(m_screen, pacer, m_hints);
        Page page(QStringLiteral("Ctrl + Alt + X"));
        HotkeyBoxFlow flow(asker);
        // attach ties the box's FocusGained signal to the flow, so emitting it below runs the
        // flow.
        flow.attach(*page.box, *page.save);

        // A preset answer is taken without opening any dialog.
        asker.setNextAnswer(QStringLiteral("Win + K"));
        emit page.box->FocusGained();
        QVERIFY(!asker.dialog());
        QCOMPARE(page.box->Text(), QStringLiteral("Win + K"));

        // An empty answer leaves the box unchanged, and no pauses show that no zoom ever ran.
        asker.setNextAnswer(QString());
        emit page.box->FocusGained();
        QCOMPARE(page.box->Text(), QStringLiteral("Win + K"));
        QVERIFY(pacer.pauses().empty());
    }
};

QTEST_MAIN(tst_formSelectHotkey)
#include "tst_formSelectHotkey.moc"
