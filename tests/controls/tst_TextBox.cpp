/*
 * Checks the text box: the order of its KeyPressed, EnterPressed, Change and FocusGained signals,
 * and how a KeyPressed handler can rewrite or drop a key code. It also covers the disabled
 * read-only mode, highlight colours from hover and focus, the fixed height, mouse capture, max
 * length and stored properties. The Fixture logs each signal as a string, so a test can compare a
 * whole sequence. Tests clear the log after any setup steps they do not mean to check.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/CommandButton.h"
#include "controls/MouseCapture.h"
#include "controls/TextBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// A 2400-twip field (160 pixels) at (20, 20) in its window, with a log of
// its four events.
class TextBoxTest : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        FakePacer pacer;
        ControlHost host;
        // The window gives the first field the focus when it opens.
        TextBox* other = host.add<TextBox>(nullptr, &pacer);
        TextBox* field = host.add<TextBox>(nullptr, &pacer);
        QStringList events;
        // -1 leaves the key code alone. Any other value is written into the code the handler gets
        // by reference, and the field then acts on the rewritten code.
        int replacement = -1;

        Fixture()
        {
            // 2400 x 330 twips is 160 x 22 pixels; the other field sits below it at 1500 twips.
            field->Move(300, 300, 2400, 330);
            other->Move(300, 1500, 2400, 330);
            // Cleared before the handlers are connected, so neither the design text nor the Change
            // it raises is logged.
            field->setText(QString());
            QObject::connect(field, &TextBox::KeyPressed, [this](int& code) {
                events << QStringLiteral("KeyPressed %1").arg(code);
                if (replacement >= 0)
                    code = replacement;
            });
            QObject::connect(
                field, &TextBox::EnterPressed, [this] { events << QStringLiteral("EnterPressed"); });
            QObject::connect(field, &TextBox::Change, [this] { events << QStringLiteral("Change"); });
            QObject::connect(
                field, &TextBox::FocusGained, [this] { events << QStringLiteral("FocusGained"); });
            // The window opens with the focus on other, so nothing is logged for field here.
            host.showExposed();
        }
        // The inner box's base colour, which the tests read as the field's highlight.
        QColor colour() const { return field->innerBox()->palette().color(QPalette::Base); }
        // The outer widget's window colour, which is expected to follow the highlight as well.
        QColor background() const { return field->palette().color(QPalette::Window); }
    };

    static inline const QColor black { 0, 0, 0 };
    static inline const QColor highlight { 0, 64, 124 };

private slots:
    void eventOrder_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("replacement");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("Enter is swallowed")
            << Qt::Key_Return << -1 << QStringList { "KeyPressed 13", "EnterPressed" } << QString();
        QTest::newRow("keypad Enter")
            << Qt::Key_Enter << -1 << QStringList { "KeyPressed 13", "EnterPressed" } << QString();
        QTest::newRow("character") << Qt::Key_A << -1 << QStringList { "KeyPressed 97", "Change" }
                                   << QStringLiteral("a");
        // Codes are acted on after the handler runs: 97 rewritten to 13 behaves as Enter, and 13
        // rewritten to 66 inserts "B" and raises Change.
        QTest::newRow("handler turns a code into 13")
            << Qt::Key_A << 13 << QStringList { "KeyPressed 97", "EnterPressed" } << QString();
        QTest::newRow("handler turns 13 into another code")
            << Qt::Key_Return << 66 << QStringList { "KeyPressed 13", "Change" } << QStringLiteral("B");
        // Code 0 drops the key: KeyPressed is logged, but nothing is inserted and no Change
        // follows.
        QTest::newRow("handler discards") << Qt::Key_A << 0 << QStringList { "KeyPressed 97" } << QString();
        QTest::newRow("handler replaces")
            << Qt::Key_A << int('x') << QStringList { "KeyPressed 97", "Change" } << QStringLiteral("x");
    }

    void eventOrder()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, replacement);
        QFETCH(QStringList, expected);
        QFETCH(QString, text);
        Fixture f;
        f.field->setFocus();
        f.events.clear();
        f.replacement = replacement;
        // The key is sent to the inner line edit, not the outer widget.
        QTest::keyClick(f.field->innerBox(), key);
        QCOMPARE(f.events, expected);
        QCOMPARE(f.field->Text(), text);
        QCOMPARE(f.field->innerBox()->text(), text);
    }

    void disabledFieldKeepsItsLookButRaisesNothing()
    {
        Fixture f;
        f.field->setText(QStringLiteral("C:\\\\app"));
        // setEnabled(false) leaves the widget enabled and makes the inner box read-only, so it can
        // still take focus and show the highlight.
        f.field->setEnabled(false);
        QVERIFY(f.field->isEnabled());
        QVERIFY(f.field->innerBox()->isReadOnly());
        f.events.clear();
        f.field->setFocus();
        QVERIFY(f.field->innerBox()->hasFocus());
        QCOMPARE(f.colour(), highlight);
        for (const Qt::Key key : { Qt::Key_A, Qt::Key_Return, Qt::Key_Backspace })
            QTest::keyClick(f.field->innerBox(), key);
        // Typing, Return and Backspace raise no signals and leave the text as it was.
        QCOMPARE(f.events, QStringList());
        QCOMPARE(f.field->Text(), QStringLiteral("C:\\\\app"));
        f.other->setFocus();
        // On losing focus the base goes black and the text colour is white.
        QCOMPARE(f.colour(), black);
        QCOMPARE(f.field->innerBox()->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void focusGainedOnlyWhenEnabled()
    {
        Fixture f;
        QVERIFY(f.other->innerBox()->hasFocus());
        QVERIFY(f.other->state().focused());
        f.field->setFocus();
        // Taking the focus logs FocusGained once and highlights both the inner base and the outer
        // background.
        QCOMPARE(f.events, QStringList { "FocusGained" });
        QCOMPARE(f.colour(), highlight);
        QCOMPARE(f.background(), highlight);
    }

    void leavingAndReturningToTheWindowKeepsTheFieldsState()
    {
        Fixture f;
        f.field->setFocus();
        f.events.clear();
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        // Another window takes activation; the field keeps its highlight and its focused state.
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QCOMPARE(f.colour(), highlight);
        QVERIFY(f.field->state().focused());
        f.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        QVERIFY(f.field->innerBox()->hasFocus());
        // Coming back gives the inner box focus again without a second FocusGained.
        QCOMPARE(f.events, QStringList());
        QCOMPARE(f.colour(), highlight);
    }

    void textFromCodeRaisesChange()
    {
        Fixture f;
        f.events.clear();
        f.field->setText(QStringLiteral("Win + 1"));
        // Text set from code raises Change.
        QCOMPARE(f.events, QStringList { "Change" });
        QCOMPARE(f.field->Text(), QStringLiteral("Win + 1"));
    }

    void anyHeightBecomes330Twips()
    {
        Fixture f;
        f.field->Move(300, 300, 2400, 1000);
        // Any height becomes 22 pixels, which is 330 twips; the inner box sits at (5, 4) and is
        // 149 x 14.
        QCOMPARE(f.field->height(), 22);
        QCOMPARE(f.field->Height(), 330.0);
        QCOMPARE(f.field->innerBox()->geometry(), QRect(5, 4, 149, 14));
    }

    void highlightFollowsHoverAndFocus()
    {
        Fixture f;
        QTest::mouseMove(f.field, QPoint(40, 10));
        QCOMPARE(f.colour(), highlight);
        QTest::mouseMove(f.field, QPoint(40, 30));
        // y 30 lies below the 22-pixel field, so the hover ends and the base goes back to black,
        // with a single pause of 50 recorded by the pacer.
        QCOMPARE(f.colour(), black);
        QCOMPARE(f.pacer.pauses(), std::vector<int>({ 50 }));

        QTest::mouseMove(f.field, QPoint(40, 10));
        // Clicking into the inner box gives it the focus.
        QTest::mouseClick(f.field->innerBox(), Qt::LeftButton, {}, QPoint(35, 6));
        QVERIFY(f.field->innerBox()->hasFocus());
        QTest::mouseMove(f.field, QPoint(40, 60));
        // Focus keeps the highlight with the pointer outside, and the field still reports hovering
        // because no leave was seen.
        QCOMPARE(f.colour(), highlight);
        QVERIFY(f.field->state().hovering());
        QTest::keyClick(f.field->innerBox(), Qt::Key_Tab);
        QVERIFY(f.other->innerBox()->hasFocus());
        QVERIFY(f.other->state().focused());
        QCOMPARE(f.colour(), black);
        // Tab moves the focus to the other field, which clears both the highlight and the hovering
        // state.
        QVERIFY(!f.field->state().hovering());
    }

    // A click into the inner box ends the field's capture, so with the focus
    // in the field the pointer can light up another control.
    void clickedFieldLetsOtherControlsLightUp()
    {
        Fixture f;
        auto* button = f.host.add<CommandButton>(nullptr, &f.pacer);
        button->Move(300, 2500, 1800, 375);
        QTest::mouseMove(f.field, QPoint(40, 10));
        // Hovering makes the field hold the application-wide capture; the click into the inner box
        // releases it.
        QVERIFY(MouseCapture::forApplication().holds(f.field));
        QTest::mouseClick(f.field->innerBox(), Qt::LeftButton, {}, QPoint(35, 6));
        QVERIFY(!MouseCapture::forApplication().holds(f.field));
        QTest::mouseMove(button, QPoint(60, 12));
        // With the capture released, the button shows its hover face while the focused field stays
        // highlighted.
        QCOMPARE(button->state().face(), CommandButtonLogic::Face::Hover);
        QCOMPARE(f.colour(), highlight);
    }

    void showNormalDropsHighlightUntilNextHoverStartOrFocus()
    {
        Fixture f;
        QTest::mouseMove(f.field, QPoint(40, 10));
        f.field->setFocus();
        // ShowNormal drops the highlight but leaves focused and hovering set.
        f.field->ShowNormal();
        QCOMPARE(f.colour(), black);
        QVERIFY(f.field->state().focused());
        QVERIFY(f.field->state().hovering());
        // A move within the same hover does not relight the field.
        QTest::mouseMove(f.field, QPoint(41, 10));
        QCOMPARE(f.colour(), black);
    }

    // The hotkey and program-path fields: the handler moves the focus to a
    // button, runs its dialog, drops the highlight and puts the result in.
    void focusGainedHandlerHandsFocusOn()
    {
        Fixture f;
        auto* button = f.host.add<CommandButton>(nullptr, &f.pacer);
        button->Move(300, 2500, 1800, 375);
        // Connected after the Fixture's logger, so the log holds FocusGained before the Change
        // raised by setText inside this handler.
        QObject::connect(f.field, &TextBox::FocusGained, f.field, [&] {
            button->setFocus();
            f.field->ShowNormal();
            f.field->setText(QStringLiteral("Ctrl + Alt + Z"));
        });
        f.field->setFocus();
        // The handler's focus move takes effect: the button ends with the focus, and the field
        // shows its normal colour with the new text.
        QVERIFY(button->hasFocus());
        QCOMPARE(f.colour(), black);
        QCOMPARE(f.field->Text(), QStringLiteral("Ctrl + Alt + Z"));
        QCOMPARE(f.events, (QStringList { "FocusGained", "Change" }));
    }

    void maxLengthLimitsTyping_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << QStringLiteral("a");
        QTest::newRow("two") << 2 << QStringLiteral("ab");
        // A max length of 0 sets no limit, so all four letters are kept.
        QTest::newRow("no limit") << 0 << QStringLiteral("abcd");
    }

    void maxLengthLimitsTyping()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        Fixture f;
        f.field->setMaxLength(maxLength);
        f.field->setFocus();
        QTest::keyClicks(f.field->innerBox(), QStringLiteral("abcd"));
        QCOMPARE(f.field->Text(), text);
    }

    void storedProperties()
    {
        ControlHost host;
        auto* field = host.add<TextBox>();
        // A new field starts with the design text "Text Box" and writes nothing while it still
        // holds it.
        QCOMPARE(field->Text(), QStringLiteral("Text Box"));
        PropertyBag untouched;
        field->WriteProperties(untouched);
        QVERIFY(untouched.isEmpty());

        QSignalSpy changes(field, &TextBox::Change);
        // Names are matched regardless of case. Loading the text raises Change once, and Enabled
        // "0" makes the inner box read-only.
        field->ReadProperties(PropertyBag {
            { QStringLiteral("maxlength"), QStringLiteral("2") },
            { QStringLiteral("TEXT"), QStringLiteral("00") },
            { QStringLiteral("Enabled"), QStringLiteral("0") },
        });
        QCOMPARE(changes.count(), 1);
        QCOMPARE(field->Text(), QStringLiteral("00"));
        QCOMPARE(field->innerBox()->text(), QStringLiteral("00"));
        QCOMPARE(field->innerBox()->maxLength(), 2);
        QVERIFY(!field->Enabled());
        QVERIFY(field->innerBox()->isReadOnly());
        PropertyBag written;
        field->WriteProperties(written);
        // Written in the order Text, Enabled, MaxLength rather than the order read, under
        // capitalised names, with "0" for false.
        QCOMPARE(written.names(),
            (std::vector<QString> {
                QStringLiteral("Text"), QStringLiteral("Enabled"), QStringLiteral("MaxLength") }));
        QCOMPARE(written.value(QStringLiteral("Enabled")), QStringLiteral("0"));
    }

    void settersNotifyUnderTheStoredName()
    {
        ControlHost host;
        auto* field = host.add<TextBox>();
        QSignalSpy changed(field, &UserControl::PropertyChanged);
        field->setText(QStringLiteral("x"));
        field->setEnabled(false);
        field->setMaxLength(1);
        // One PropertyChanged per setter, each named as the property is stored.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Text"));
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("Enabled"));
        QCOMPARE(changed.at(2).at(0).toString(), QStringLiteral("MaxLength"));
    }
};

QTEST_MAIN(TextBoxTest)
#include "tst_TextBox.moc"
