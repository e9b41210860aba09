#include "FormMainFixture.h"

#include "controls/FormControl.h"
#include "controls/Twips.h"
#include "core/Pictures.h"
#include "core/pages/Pages.h"
#include "hotkeys/formSelectHotkey.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <QTest>

// What the user sees, compared pixel by pixel. The suite runs this file at
// a scale factor of 1 and again at 2 (QT_SCALE_FACTOR), where every grab
// has twice the pixels in each direction.
namespace {

double luminance(QColor colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A rectangle in device-independent pixels, in the pixels of a grab.
QRect inGrab(const QRect& rect, const QImage& grab)
{
    const qreal ratio = grab.devicePixelRatio();
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
        qRound(rect.height() * ratio));
}

int whitePixels(const QImage& image, const QRect& rect)
{
    int white = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            white += image.pixelColor(x, y) == Qt::white ? 1 : 0;
    return white;
}

struct Dialog
{
    FakeScreenSize screen { QSize(1280, 1024) };
    FakePacer pacer;
    FakeWindowHints hints;
    formSelectHotkey dialog { screen, pacer, hints };

    Dialog()
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
};

} // namespace

class LooksTest : public QObject
{
    Q_OBJECT

private slots:
    void scaleIsAsTheSuiteSetIt()
    {
        const double expected = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(qApp->devicePixelRatio(), expected);
    }

    // The dialog's title bar shows the bar, the caption and the cross; the
    // always-on-top square and the tray arrow stay hidden.
    void dialogTitleBarHasNoOptionalPictures()
    {
        Dialog d;
        FormControl* bar = d.dialog.formControl();
        const QImage grab = bar->grab().toImage();
        const QRect square(Twips::toPixels(150), Twips::toPixels(120), 11, 9);
        const QRect arrow(Twips::toPixels(450), Twips::toPixels(130), 9, 7);
        const QPointF crossAt = bar->crossPosition();
        const QRect cross(Twips::toPixels(crossAt.x()), Twips::toPixels(crossAt.y()), 15, 14);
        QCOMPARE(whitePixels(grab, inGrab(square, grab)), 0);
        QCOMPARE(whitePixels(grab, inGrab(arrow, grab)), 0);
        QVERIFY(whitePixels(grab, inGrab(cross, grab)) > 0);
    }

    // A ticked box and a clear one differ at a glance: a light tick on a
    // black square, at least 4.5:1 against it.
    void dialogCheckBoxesAreReadableAtAGlance()
    {
        Dialog d;
        QCheckBox* ticked = d.dialog.chkKey(formSelectHotkey::Alt);
        QCheckBox* clear = d.dialog.chkKey(formSelectHotkey::Shift);
        ticked->setChecked(true);
        QStyleOptionButton option;
        option.initFrom(ticked);
        const QRect indicator = ticked->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, ticked);
        const QImage on = ticked->grab().toImage();
        const QImage off = clear->grab().toImage();
        const QRect inside = inGrab(indicator.adjusted(2, 2, -2, -2), on);
        const QColor square = off.pixelColor(inside.center());
        QVERIFY2(luminance(square) < 0.05, qPrintable(square.name()));
        double best = 1;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                best = std::max(best, contrast(on.pixelColor(x, y), square));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

    // The About page shows the banner picture as drawn at the screen's
    // ratio, with nothing of the welcome screen's hint on it.
    void aboutPageShowsItsPicturesSharp()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
        rig.form.pickPage(7);
        AboutPage& about = rig.form.page<AboutPage>();
        const qreal ratio = rig.form.devicePixelRatioF();
        const QImage page = about.grab().toImage();
        for (const auto& [label, picture] : { std::pair { about.imgAbout[0], Pictures::welcomeBanner(ratio) },
                 std::pair { about.imgAbout[1], Pictures::aboutPicture(ratio) } }) {
            const QImage expected = picture.toImage().convertToFormat(QImage::Format_RGB32);
            const QRect at = inGrab(QRect(label->pos(), picture.deviceIndependentSize().toSize()), page);
            QCOMPARE(page.copy(at).convertToFormat(QImage::Format_RGB32), expected);
        }
    }

    // The application list is flat dark blue, not a raised gradient, and
    // both lists drop down in the skin's black.
    void dropDownListsAreFlatInTheSkinsColours()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
        rig.form.pickPage(2);
        QComboBox* apps = rig.form.page<AppsPage>().comboApp;
        const QImage grab = apps->grab().toImage();
        const int x = qRound(4 * grab.devicePixelRatio());
        for (int y = qRound(2 * grab.devicePixelRatio()); y < grab.height() - 2 * grab.devicePixelRatio(); ++y)
            QCOMPARE(grab.pixelColor(x, y), QColor(0, 0, 128));
        for (QComboBox* list : { apps, rig.form.page<VolumePage>().comboColors[0] }) {
            QCOMPARE(list->view()->palette().color(QPalette::Base), QColor(Qt::black));
            QCOMPARE(list->view()->palette().color(QPalette::Text), QColor(Qt::white));
        }
    }

    // Each colour list's swatch shows the list's colour, whether the
    // settings or the user pick it; black for none.
    void swatchesFollowTheirLists()
    {
        FormMainRig rig;
        rig.settings.onLoad = [](const SettingsPages& pages) {
            pages.startup.selectOptStartup(0);
            pages.volume.setComboColors(0, 3); // Green
            pages.volume.setComboColors(1, 2); // Red
        };
        rig.loadExisting();
        VolumePage& page = rig.form.page<VolumePage>();
        QVERIFY(page.lblVolumeColor[0]->styleSheet().contains(QStringLiteral("#00ff00")));
        QVERIFY(page.lblVolumeColor[1]->styleSheet().contains(QStringLiteral("#ff0000")));
        page.comboColors[0]->setCurrentIndex(6); // Dark Grey
        QVERIFY(page.lblVolumeColor[0]->styleSheet().contains(QStringLiteral("#484848")));
        rig.models.volume.setComboColors(1, -1);
        QVERIFY(page.lblVolumeColor[1]->styleSheet().contains(QStringLiteral("#000000")));
    }

    // The clock's digits are as crisp as their pixel pictures.
    void digitsAreCrisp()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
        rig.form.pickPage(7);
        QLabel* digit = rig.form.page<AboutPage>().imgWindowsRunning[0];
        const QImage shown = digit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = digit->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(QPoint(0, 0), drawn.size())), drawn);
        QCOMPARE(drawn.size(), QSize(13, 17) * rig.form.devicePixelRatioF());
    }
};

QTEST_MAIN(LooksTest)
#include "tst_Looks.moc"
