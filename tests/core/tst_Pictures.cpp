#include "core/Pictures.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <vector>

class PicturesTest : public QObject
{
    Q_OBJECT

    static void checkWholeKeyCap(const QImage& icon, int size, const QString& name)
    {
        QCOMPARE(icon.size(), QSize(size, size));
        QRect opaque;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(icon.pixel(x, y)) > 0)
                    opaque |= QRect(x, y, 1, 1);
        const int left = opaque.left(), right = size - 1 - opaque.right();
        const int top = opaque.top(), bottom = size - 1 - opaque.bottom();
        const QString found = QStringLiteral("%1: margins %2 %3 %4 %5").arg(name).arg(left).arg(top).arg(right).arg(bottom);
        QVERIFY2(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1, qPrintable(found));
        QVERIFY2(opaque.width() >= size * 26 / 32 && opaque.height() >= size * 26 / 32, qPrintable(found));
    }

private slots:
    void picturesHaveTheirSizes()
    {
        QCOMPARE(Pictures::windowIcon(1).size(), QSize(32, 32));
        QCOMPARE(Pictures::welcome(1).size(), QSize(131, 57));
        QCOMPARE(Pictures::welcomeBanner(1).size(), QSize(224, 23));
        QCOMPARE(Pictures::aboutPicture(1).size(), QSize(192, 51));
        QCOMPARE(Pictures::cdDrive(1).size(), QSize(32, 32));
        QCOMPARE(Pictures::redCross(1).size(), QSize(32, 32));
        QCOMPARE(Pictures::application(1).size(), QSize(32, 32));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Pictures::powerAction(i, 1).size(), QSize(32, 32));
        QCOMPARE(Pictures::colon(1).size(), QSize(7, 17));
    }

    void digitsAreDottedWhiteAndGreyOnBlack()
    {
        const QSet<QRgb> allowed { qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(100, 100, 100) };
        QSet<QByteArray> distinct;
        for (int d = 0; d < 10; ++d) {
            const QImage image = Pictures::digit(d, 1).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(image.size(), QSize(13, 17));
            QSet<QRgb> used;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    used.insert((image.pixel(x, y) & 0xFFFFFFu) | 0xFF000000u);
            QVERIFY2(allowed.contains(used), qPrintable(QStringLiteral("digit %1 has other colours").arg(d)));
            QVERIFY(used.contains(qRgb(255, 255, 255)) && used.contains(qRgb(100, 100, 100)));
            distinct.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(distinct.size(), 10);
    }

    // On a screen scaled by 2 every picture has twice the pixels in each
    // direction, and the drawn ones use them: they are not the pictures of
    // scale 1 blown up (which is what looks blurry).
    void picturesUseTheScreensPixels()
    {
        const std::vector<std::pair<const char*, std::function<QPixmap(qreal)>>> pictures {
            { "welcome", Pictures::welcome },
            { "banner", Pictures::welcomeBanner },
            { "about", Pictures::aboutPicture },
            { "icon", Pictures::windowIcon },
            { "shutdown", [](qreal r) { return Pictures::powerAction(0, r); } },
            { "cd", Pictures::cdDrive },
        };
        for (const auto& [name, draw] : pictures) {
            const QPixmap one = draw(1);
            const QPixmap two = draw(2);
            QCOMPARE(two.devicePixelRatio(), 2.0);
            QCOMPARE(two.size(), one.size() * 2);
            const QImage blownUp = one.toImage().scaled(two.size()).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(two.toImage().convertToFormat(QImage::Format_ARGB32) != blownUp, name);
        }
    }

    // The digits are pixel pictures: at scale 2 each of their pixels is a
    // square of four.
    void digitsScaleAsSquaresOfPixels()
    {
        for (int d = 0; d < 10; ++d) {
            const QImage one = Pictures::digit(d, 1).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage two = Pictures::digit(d, 2).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(two.size(), QSize(26, 34));
            QImage blocks = one.scaled(two.size());
            blocks.setDevicePixelRatio(2);
            QCOMPARE(two, blocks);
        }
    }

    // The icon's corners stay transparent, so it sits on any panel.
    void iconHasTransparentCorners()
    {
        const QImage icon = Pictures::windowIcon(1).toImage();
        for (const QPoint corner : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31) })
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        const QIcon all = Pictures::applicationIcon();
        for (const int size : { 16, 22, 24, 32, 48, 64 })
            QVERIFY(all.availableSizes().contains(QSize(size, size)));
    }

    // Every icon size shows the whole key cap, scaled to fit: its opaque
    // part has even margins and fills most of the picture (a drawing that
    // is cropped instead of scaled leaves a margin on one side only). The
    // tray and the window take their icons from the same sizes.
    void everyIconSizeShowsTheWholeKeyCap()
    {
        const QIcon application = Pictures::applicationIcon();
        for (const int size : Pictures::installedIconSizes) {
            const QString name = QStringLiteral("icon %1").arg(size);
            checkWholeKeyCap(Pictures::iconOfSize(size).toImage(), size, name);
            if (application.availableSizes().contains(QSize(size, size)))
                checkWholeKeyCap(application.pixmap(QSize(size, size)).toImage(), size, name + QStringLiteral(" (tray)"));
        }
    }

    // The installed icons are the ones the build drew with the program's
    // own drawing code, one file per size.
    void installedIconsAreTheDrawnIcon()
    {
        const QString icons = qEnvironmentVariable("TALLOWICK_ICONS");
        QVERIFY2(!icons.isEmpty(), "TALLOWICK_ICONS names no folder");
        for (const int size : Pictures::installedIconSizes) {
            const QString file = icons + QStringLiteral("/tallowick-%1.png").arg(size);
            const QImage installed(file);
            QVERIFY2(!installed.isNull(), qPrintable(file));
            QCOMPARE(installed.size(), QSize(size, size));
            const QImage drawn = Pictures::iconOfSize(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(installed.convertToFormat(QImage::Format_ARGB32) == drawn, qPrintable(file));
        }
    }

    // The pictures as files, for a look at them.
    void savePictures()
    {
        const QString dir
            = qEnvironmentVariable("TALLOWICK_ARTIFACTS", QDir::tempPath()) + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(dir));
        for (const int size : Pictures::installedIconSizes)
            QVERIFY(Pictures::iconOfSize(size).save(dir + QStringLiteral("/tallowick-%1.png").arg(size)));
        QVERIFY(Pictures::welcome(1).save(dir + QStringLiteral("/welcome.png")));
        QVERIFY(Pictures::aboutPicture(1).save(dir + QStringLiteral("/about.png")));
        for (int d = 0; d < 10; ++d)
            QVERIFY(Pictures::digit(d, 1).save(dir + QStringLiteral("/digit%1.png").arg(d)));
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_Pictures.moc"
