#include "apps/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The icons of files over an icon theme of the test's own: a program named
// "lantern" has a theme icon of that name.
class tst_ProgramIcons : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

private slots:
    void initTestCase()
    {
        write(path("icons/test-theme/index.theme"),
            "[Icon Theme]\nName=test\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(QDir().mkpath(path("icons/test-theme/32x32/apps")));
        QVERIFY(red.save(path("icons/test-theme/32x32/apps/lantern.png")));
        QIcon::setThemeSearchPaths({ path("icons") });
        QIcon::setThemeName(QStringLiteral("test-theme"));
        write(path("bin/lantern"), "#!/bin/sh\n");
    }

    // A file is looked up in the theme once: drawing it again shows the
    // same picture, so repeated hotkeys add nothing to the picture cache.
    void aFileIsLookedUpOnceAndDrawnFromThenOn()
    {
        ProgramIcons icons;
        QLabel box;
        const std::string lantern = path("bin/lantern").toStdString();
        DrawProgramIcon(box, lantern, icons);
        const QPixmap first = box.pixmap();
        QCOMPARE(first.size(), QSize(32, 32));
        QCOMPARE(first.toImage().pixelColor(16, 16), QColor(Qt::red));

        DrawProgramIcon(box, {}, icons);
        QVERIFY(box.pixmap().isNull());
        DrawProgramIcon(box, lantern, icons);
        QCOMPARE(box.pixmap().cacheKey(), first.cacheKey());
    }

    void missingFilesAndEmptyPathsLeaveTheBoxEmpty_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing file") << path("bin/absent");
    }

    void missingFilesAndEmptyPathsLeaveTheBoxEmpty()
    {
        QFETCH(QString, file);
        ProgramIcons icons;
        QLabel box;
        box.setPixmap(QPixmap(8, 8));
        DrawProgramIcon(box, file.toStdString(), icons);
        QVERIFY(box.pixmap().isNull());
    }

    // A file drawn before and removed since has no icon any more.
    void aRemovedFileLosesItsIcon()
    {
        ProgramIcons icons;
        write(path("bin/lantern-copy"), "#!/bin/sh\n");
        QFile::copy(path("icons/test-theme/32x32/apps/lantern.png"),
            path("icons/test-theme/32x32/apps/lantern-copy.png"));
        const std::string copy = path("bin/lantern-copy").toStdString();
        QVERIFY(!icons.iconOf(copy).isNull());
        QVERIFY(QFile::remove(path("bin/lantern-copy")));
        QVERIFY(icons.iconOf(copy).isNull());
    }
};

QTEST_MAIN(tst_ProgramIcons)
#include "tst_ProgramIcons.moc"
