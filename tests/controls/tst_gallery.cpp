// Renders every skinned control in each of its states to PNG files under
// $TALLOWICK_ARTIFACTS/gallery, and all of them on one sheet (sheet.png),
// so a reviewer can look at them side by side.
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/ButtonFace.h"
#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/ProgressBar.h"
#include "controls/TabButton.h"
#include "controls/TextBox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

class GalleryTest : public QObject
{
    Q_OBJECT

private:
    QDir m_dir;
    FakePacer m_pacer;
    QList<QPair<QString, QImage>> m_shots;

    void save(QWidget& widget, const QString& name)
    {
        const QImage image = widget.grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY2(image.save(m_dir.filePath(name + QStringLiteral(".png"))), qPrintable(name));
        m_shots.append({ name, image });
    }

private slots:
    void initTestCase()
    {
        const QByteArray root = qgetenv("TALLOWICK_ARTIFACTS");
        m_dir = QDir(root.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(root));
        QVERIFY(m_dir.mkpath(QStringLiteral("gallery")));
        QVERIFY(m_dir.cd(QStringLiteral("gallery")));
    }

    void commandButton()
    {
        ControlHost host;
        auto* button = host.add<CommandButton>(nullptr, &m_pacer);
        button->Move(300, 300, 1800, 375);
        button->setCaption(QStringLiteral("Save Settings"));
        host.showExposed();
        save(*button, QStringLiteral("CommandButton-normal"));
        QTest::mouseMove(button, QPoint(40, 12));
        save(*button, QStringLiteral("CommandButton-hover"));
        QTest::mousePress(button->face(), Qt::LeftButton);
        save(*button, QStringLiteral("CommandButton-pressed"));
        QTest::mouseRelease(button->face(), Qt::LeftButton);
        save(*button, QStringLiteral("CommandButton-released"));
        QTest::mouseMove(button, QPoint(41, 12));
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(41, 12));
        QTest::mouseMove(&host, QPoint(5, 5));
        save(*button, QStringLiteral("CommandButton-left-while-pressed"));
        QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(5, 5));
    }

    void tabButton()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        tab->Move(300, 300, 1650, 450);
        tab->setCaption(QStringLiteral("Volume Control"));
        host.showExposed();
        save(*tab, QStringLiteral("TabButton-normal"));
        QTest::mouseMove(tab, QPoint(20, 10));
        save(*tab, QStringLiteral("TabButton-hover"));
        QTest::mouseClick(tab->face(), Qt::LeftButton);
        save(*tab, QStringLiteral("TabButton-selected"));
        tab->ShowUnclick();
        QTest::mouseMove(&host, QPoint(5, 5));
        save(*tab, QStringLiteral("TabButton-unclicked"));
    }

    void textBox()
    {
        ControlHost host;
        // The window gives its first field the focus when it opens.
        auto* other = host.add<TextBox>(nullptr, &m_pacer);
        other->Move(300, 900, 2400, 330);
        auto* field = host.add<TextBox>(nullptr, &m_pacer);
        field->Move(300, 300, 2400, 330);
        field->setText(QStringLiteral("Ctrl + Alt + Z"));
        host.showExposed();
        save(*field, QStringLiteral("TextBox-normal"));
        QTest::mouseMove(field, QPoint(20, 10));
        save(*field, QStringLiteral("TextBox-hover"));
        field->setFocus();
        QTest::mouseMove(&host, QPoint(5, 5));
        save(*field, QStringLiteral("TextBox-focus"));
        field->setEnabled(false);
        other->setFocus();
        save(*field, QStringLiteral("TextBox-disabled"));
    }

    void progressBar()
    {
        ControlHost host;
        auto* bar = host.add<ProgressBar>(nullptr, &m_pacer);
        bar->Move(120, 300, 5415, 255);
        host.showExposed();
        save(*bar, QStringLiteral("ProgressBar-full"));
        bar->setMax(8);
        bar->setValue(3);
        save(*bar, QStringLiteral("ProgressBar-38"));
        bar->setPercent_Visible(false);
        save(*bar, QStringLiteral("ProgressBar-hidden-percent"));
    }

    void formControl()
    {
        ControlHost host;
        FakeWindowOps ops;
        auto* title = host.add<FormControl>(nullptr, &ops);
        title->Move(0, 0, 6615, 345);
        title->setCaption(QStringLiteral("Tallowick v1.0 By Marrowvane"));
        host.showExposed();
        save(*title, QStringLiteral("FormControl-design-look"));
        title->setSystray_Button(true);
        title->setAlwaysOnTop_Button(true);
        save(*title, QStringLiteral("FormControl-all-images"));
        title->AlwaysOnTop();
        save(*title, QStringLiteral("FormControl-on-top"));
        QTest::mousePress(title->findChild<QLabel*>(QStringLiteral("imgCross")), Qt::LeftButton);
        save(*title, QStringLiteral("FormControl-cross-pressed"));
        QTest::mouseRelease(title->findChild<QLabel*>(QStringLiteral("imgCross")), Qt::LeftButton);
        QTest::mousePress(title->findChild<QLabel*>(QStringLiteral("imgRightArrow")), Qt::LeftButton);
        save(*title, QStringLiteral("FormControl-arrow-pressed"));
        QTest::mouseRelease(title->findChild<QLabel*>(QStringLiteral("imgRightArrow")), Qt::LeftButton);
    }

    void cleanupTestCase()
    {
        constexpr int margin = 8;
        constexpr int nameWidth = 220;
        int width = 0;
        int height = margin;
        for (const auto& [name, image] : m_shots) {
            width = std::max(width, nameWidth + image.width() + 2 * margin);
            height += image.height() + margin;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(QColor(48, 48, 48));
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        int y = margin;
        for (const auto& [name, image] : m_shots) {
            painter.drawText(QRect(margin, y, nameWidth, image.height()), Qt::AlignVCenter, name);
            painter.drawImage(margin + nameWidth, y, image);
            y += image.height() + margin;
        }
        painter.end();
        QVERIFY(sheet.save(m_dir.filePath(QStringLiteral("sheet.png"))));
    }
};

QTEST_MAIN(GalleryTest)
#include "tst_gallery.moc"
