#include "core/Pictures.h"

#include <QDir>
#include <QSet>
#include <QTest>

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes()
    {
        QCOMPARE(Pictures::windowIcon().size(), QSize(32, 32));
        QCOMPARE(Pictures::welcome().size(), QSize(131, 57));
        QCOMPARE(Pictures::welcomeBanner().size(), QSize(224, 23));
        QCOMPARE(Pictures::aboutPicture().size(), QSize(192, 51));
        QCOMPARE(Pictures::cdDrive().size(), QSize(32, 32));
        QCOMPARE(Pictures::redCross().size(), QSize(32, 32));
        QCOMPARE(Pictures::application().size(), QSize(32, 32));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Pictures::powerAction(i).size(), QSize(32, 32));
        QCOMPARE(Pictures::colon().size(), QSize(7, 17));
    }

    void digitsAreDottedWhiteAndGreyOnBlack()
    {
        const QSet<QRgb> allowed { qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(100, 100, 100) };
        QSet<QByteArray> distinct;
        for (int d = 0; d < 10; ++d) {
            const QImage image = Pictures::digit(d).toImage().convertToFormat(QImage::Format_RGB32);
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

    // The pictures as files, for a look at them.
    void savePictures()
    {
        const QString dir
            = qEnvironmentVariable("TALLOWICK_ARTIFACTS", QDir::tempPath()) + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(Pictures::windowIcon().save(dir + QStringLiteral("/tallowick.png")));
        QVERIFY(Pictures::welcome().save(dir + QStringLiteral("/welcome.png")));
        QVERIFY(Pictures::aboutPicture().save(dir + QStringLiteral("/about.png")));
        for (int d = 0; d < 10; ++d)
            QVERIFY(Pictures::digit(d).save(dir + QStringLiteral("/digit%1.png").arg(d)));
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_Pictures.moc"
