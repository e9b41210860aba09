/*
 * Checks the progress bar's layout, its fill width and percent text for given ranges, when it
 * redraws and pumps events, its property-change signals and its stored properties. Each test
 * builds its own Fixture, so every case starts from a fresh bar shown in its own host. The
 * fixture's fake pacer counts pumps, and the tests read that count.
 */
#include "ControlsFixture.h"

#include "controls/ProgressBar.h"
#include "controls/Twips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The warning window's bar: 5415 x 255 twips (361 x 17 pixels); its full
// fill is 5325 twips (355 pixels) wide.
class ProgressBarTest : public QObject
{
    Q_OBJECT

private:
    // Members are built in declaration order, so pacer and host exist before bar is created with a
    // pointer to the pacer; declaring bar above them would hand it an unbuilt pacer.
    struct Fixture
    {
        FakePacer pacer;
        ControlHost host;
        ProgressBar* bar = host.add<ProgressBar>(nullptr, &pacer);

        Fixture()
        {
            // Move takes twips for left, top, width and height. The window is shown exposed before
            // any test reads geometry or grabs an image.
            bar->Move(120, 1920, 5415, 255);
            host.showExposed();
        }
        QImage look() const { return bar->grab().toImage(); }
    };

    static constexpr int fullFill = 355;

private slots:
    void layoutFillsTheWholeBarAndCentresTheLabel()
    {
        Fixture f;
        // A fresh bar is drawn full: inset 3 pixels on each side, so 361 − 6 = 355 wide and 17 − 6
        // = 11 high.
        QCOMPARE(f.bar->fill()->geometry(), QRect(3, 3, fullFill, 11));
        QCOMPARE(f.bar->percentLabel()->text(), QStringLiteral("100%"));
        const QLabel* label = f.bar->percentLabel();
        const double labelWidth = Twips::fromPixels(label->width());
        const double labelHeight = Twips::fromPixels(label->height());
        // The label is centred in the 5325 by 165-twip fill, then shifted 50 twips right and 45
        // down, and converted back with Twips::toPixels.
        QCOMPARE(label->x(), Twips::toPixels((5325 - labelWidth) / 2 + 50));
        QCOMPARE(label->y(), Twips::toPixels((165 - labelHeight) / 2 + 45));
    }

    void figures_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("fillWidth");
        QTest::addColumn<QString>("percent");
        // Fill and percent both use value / (max − min), rounded half to even. For 1/8 the fill is
        // 44.375 → 44 pixels and the percent is 12.5 → 12%; for 3/8 they are 133.125 → 133 and
        // 37.5 → 38%.
        QTest::newRow("max 8, value 1: tie to even below") << 0 << 8 << 1 << 44 << QStringLiteral("12%");
        QTest::newRow("max 8, value 3: tie to even above") << 0 << 8 << 3 << 133 << QStringLiteral("38%");
        // min is not subtracted from value: 60 / (110 − 10) = 0.6, giving 0.6 × 355 = 213 pixels
        // and 60%, not 50%.
        QTest::newRow("min 10, max 110, value 60") << 10 << 110 << 60 << 213 << QStringLiteral("60%");
        QTest::newRow("value equal to max") << 0 << 100 << 100 << fullFill << QStringLiteral("100%");
        QTest::newRow("zero") << 0 << 1440 << 0 << 0 << QStringLiteral("0%");
    }

    void figures()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, fillWidth);
        QFETCH(QString, percent);
        Fixture f;
        f.bar->setMin(min);
        f.bar->setMax(max);
        f.bar->setValue(value);
        QCOMPARE(f.bar->fill()->width(), fillWidth);
        QCOMPARE(f.bar->percentLabel()->text(), percent);
        // Two pumps over the fixture and the three setters, the same for every row, including the
        // zero fill.
        QCOMPARE(f.pacer.pumps(), 2);
    }

    void valueAboveMaxIsStoredButChangesNothingOnScreen()
    {
        Fixture f;
        f.bar->setMax(8);
        f.bar->setValue(3);
        const QImage before = f.look();
        const int pumps = f.pacer.pumps();
        // A value past max is kept for Value(), but the image and the pump count stay as they were
        // at 3 of 8.
        f.bar->setValue(9);
        QCOMPARE(f.bar->Value(), 9);
        QCOMPARE(f.look(), before);
        QCOMPARE(f.pacer.pumps(), pumps);
    }

    void settingTheRangeChangesNothingUntilTheNextValue()
    {
        Fixture f;
        f.bar->setValue(50);
        const QImage before = f.look();
        // The new range is stored without a redraw and used by the next value: 95 / (200 − 10) =
        // 0.5 → 50%.
        f.bar->setMax(200);
        f.bar->setMin(10);
        QCOMPARE(f.look(), before);
        f.bar->setValue(95);
        QCOMPARE(f.bar->percentLabel()->text(), QStringLiteral("50%"));
    }

    void resizeRefillsTheBarAndKeepsTheLabelText()
    {
        Fixture f;
        f.bar->setValue(30);
        // 4515 twips is 301 pixels, so the fill becomes the full 301 − 6 = 295 even though the
        // value is 30, while the label keeps "30%".
        f.bar->setWidth(4515);
        QCOMPARE(f.bar->fill()->width(), 295);
        QCOMPARE(f.bar->percentLabel()->text(), QStringLiteral("30%"));
    }

    void labelKeepsItsLeftEdgeAsItsTextChanges()
    {
        Fixture f;
        const int left = f.bar->percentLabel()->x();
        const int wide = f.bar->percentLabel()->width();
        // The label's x stays put while its width shrinks from "100%" to "5%".
        f.bar->setValue(5);
        QCOMPARE(f.bar->percentLabel()->x(), left);
        QVERIFY(f.bar->percentLabel()->width() < wide);
    }

    void hiddenLabelStillFollowsTheValue()
    {
        Fixture f;
        f.bar->setPercent_Visible(false);
        QVERIFY(f.bar->percentLabel()->isHidden());
        // A hidden label still has its text updated, so showing it again shows the current
        // percent.
        f.bar->setValue(42);
        QCOMPARE(f.bar->percentLabel()->text(), QStringLiteral("42%"));
        f.bar->setPercent_Visible(true);
        QVERIFY(!f.bar->percentLabel()->isHidden());
    }

    void settersNotifyUnderTheirNames()
    {
        Fixture f;
        // PropertyChanged carries the property name as its first argument; the expected list has
        // "min" in lower case, exactly as emitted.
        QSignalSpy changed(f.bar, &UserControl::PropertyChanged);
        f.bar->setMin(1);
        f.bar->setMax(2);
        f.bar->setValue(1);
        f.bar->setPercent_Visible(false);
        QStringList names;
        for (const auto& args : changed)
            names << args.at(0).toString();
        QCOMPARE(names, (QStringList { "min", "Max", "Value", "Percent_Visible" }));
    }

    void storedProperties()
    {
        ControlHost host;
        auto* bar = host.add<ProgressBar>();
        PropertyBag untouched;
        // A bar still at its defaults writes no entries.
        bar->WriteProperties(untouched);
        QVERIFY(untouched.isEmpty());
        // Names are matched regardless of case. Percent "0" hides the label, and its text stays
        // "100%" because no value is set.
        bar->ReadProperties(PropertyBag {
            { QStringLiteral("MAX"), QStringLiteral("1440") },
            { QStringLiteral("percent_visible"), QStringLiteral("0") },
        });
        QCOMPARE(bar->Min(), 0);
        QCOMPARE(bar->Max(), 1440);
        QVERIFY(!bar->Percent_Visible());
        QVERIFY(bar->percentLabel()->isHidden());
        QCOMPARE(bar->percentLabel()->text(), QStringLiteral("100%"));
        PropertyBag written;
        bar->WriteProperties(written);
        // Only the two changed properties are written, in this order and under capitalised names,
        // with "0" for false.
        QCOMPARE(written.names(),
            (std::vector<QString> { QStringLiteral("Max"), QStringLiteral("Percent_Visible") }));
        QCOMPARE(written.value(QStringLiteral("Percent_Visible")), QStringLiteral("0"));
    }
};

QTEST_MAIN(ProgressBarTest)
#include "tst_ProgressBar.moc"
