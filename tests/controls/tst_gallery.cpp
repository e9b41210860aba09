// Renders every skinned control in each of its states to PNG files under
// $TALLOWICK_ARTIFACTS/gallery, and all of them on one sheet (sheet.png),
// so a reviewer can look at them side by side; each state is checked for
// what must be seen in it: colours at known points and its caption.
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

#include <algorithm>
#include <cstdlib>
#include <vector>

class GalleryTest : public QObject
{
    Q_OBJECT

private:
    // What a state must show, in the control's own pixels: colours at
    // points (to within a few steps, as edges and rounding may differ a
    // little from machine to machine), and white caption text in an area,
    // or none there.
    struct Look
    {
        // Each point is in the control's logical pixels; save scales it by the image's device
        // pixel ratio before reading the colour there.
        std::vector<std::pair<QPoint, QColor>> colours;
        // Left default-constructed this rectangle is invalid, and save then checks no caption at
        // all.
        QRect caption;
        // When true the caption area must hold at least 8 white pixels; when false it must hold
        // none at all.
        bool captionShown = true;
    };

    // Largest difference allowed in each of red, green and blue; with 8, a seen (5, 2, 136) passes
    // for an expected (0, 0, 130).
    static constexpr int tolerance = 8;

    QDir m_dir;
    FakePacer m_pacer;
    QList<QPair<QString, QImage>> m_shots;

    // Alpha is not compared, only the three colour channels, each on its own.
    static bool near(QColor seen, QColor expected)
    {
        return std::abs(seen.red() - expected.red()) <= tolerance
            && std::abs(seen.green() - expected.green()) <= tolerance
            && std::abs(seen.blue() - expected.blue()) <= tolerance;
    }

    // Pixels of the image (in device pixels) inside an area given in the
    // control's pixels.
    static QRect devicePixels(const QImage& image, const QRect& area)
    {
        // With a ratio of 2 the caption area (10, 4, 100, 17) becomes (20, 8, 200, 34); clipping
        // to the image keeps the later pixel reads inside it.
        const qreal ratio = image.devicePixelRatio();
        return QRect(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
            QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)))
            .intersected(image.rect());
    }

    // Counts pixels whose darkest channel is at least 200, so only near-white text counts, not a
    // light face colour such as (128, 128, 255).
    static int whitePixels(const QImage& image, const QRect& area)
    {
        int count = 0;
        const QRect pixels = devicePixels(image, area);
        // QRect's bottom and right are inclusive, hence <=; an area wholly outside the image clips
        // to empty and gives 0.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                count += std::min({ qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y)) }) >= 200;
        return count;
    }

    // Whether two pictures of one control differ inside the area and
    // nowhere else.
    static bool differOnlyIn(const QImage& a, const QImage& b, const QRect& area)
    {
        // Pictures of different sizes cannot be compared pixel by pixel, so they count as
        // differing everywhere.
        if (a.size() != b.size())
            return false;
        // The area is scaled with a's ratio; b is a picture of the same control.
        const QRect inside = devicePixels(a, area);
        bool changedInside = false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                // One change outside the area fails at once, without scanning the rest.
                if (!inside.contains(x, y))
                    return false;
                changedInside = true;
            }
        // Two identical pictures also give false: the area must really have changed.
        return changedInside;
    }

    // Saves and lists the picture with no colour or caption checks, as an empty Look has no points
    // and an invalid caption area.
    QImage save(QWidget& widget, const QString& name) { return save(widget, name, Look()); }

    QImage save(QWidget& widget, const QString& name, const Look& look)
    {
        // Grabbing the widget paints it in its present state; RGB32 gives every picture one format
        // for the pixel reads and for the sheet.
        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // QVERIFY returns from the function it is in when a check fails, which cannot compile in
        // one returning QImage; inside this lambda a failure returns from the lambda only, so the
        // picture is still listed and returned.
        [&] {
            QVERIFY(!image.isNull());
            QVERIFY2(image.save(m_dir.filePath(name + QStringLiteral(".png"))), qPrintable(name));
            for (const auto& [at, expected] : look.colours) {
                const qreal ratio = image.devicePixelRatio();
                const QColor seen = image.pixelColor(qRound(at.x() * ratio), qRound(at.y() * ratio));
                QVERIFY2(near(seen, expected),
                    qPrintable(QStringLiteral("%1: %2, %3 is %4, not %5")
                            .arg(name)
                            .arg(at.x())
                            .arg(at.y())
                            .arg(seen.name(), expected.name())));
            }
            if (look.caption.isValid()) {
                const int white = whitePixels(image, look.caption);
                QVERIFY2(look.captionShown ? white >= 8 : white == 0,
                    qPrintable(QStringLiteral("%1: %2 white pixels of caption").arg(name).arg(white)));
            }
        }();
        // Every picture is listed in the order taken, for the sheet drawn in cleanupTestCase.
        m_shots.append({ name, image });
        return image;
    }

private slots:
    void initTestCase()
    {
        // An unset or empty variable falls back to the system's temporary folder.
        const QByteArray root = qgetenv("TALLOWICK_ARTIFACTS");
        m_dir = QDir(root.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(root));
        // mkpath also succeeds when gallery already exists, so a rerun writes its pictures into
        // the same folder.
        QVERIFY(m_dir.mkpath(QStringLiteral("gallery")));
        QVERIFY(m_dir.cd(QStringLiteral("gallery")));
    }

    // A 120 x 25 pixel button; its face lies 3 pixels inside the outline.
    void commandButton()
    {
        ControlHost host;
        auto* button = host.add<CommandButton>(nullptr, &m_pacer);
        // Move's 1800 x 375 give the 120 x 25 pixels above, 15 units to a pixel; every control
        // below is sized on that same scale.
        button->Move(300, 300, 1800, 375);
        button->setCaption(QStringLiteral("Save Settings"));
        host.showExposed();
        const QRect caption(10, 4, 100, 17);
        const QPoint face(6, 5), outline(0, 12);
        const QColor black(0, 0, 0), hover(0, 0, 130), pressed(128, 128, 255), rim(128, 128, 255);
        save(*button, QStringLiteral("CommandButton-normal"), { { { face, black }, { outline, rim } }, caption });
        // Hovering changes only the face colour; the rim keeps (128, 128, 255).
        QTest::mouseMove(button, QPoint(40, 12));
        save(*button, QStringLiteral("CommandButton-hover"), { { { face, hover }, { outline, rim } }, caption });
        // With no position given, QTest presses at the face's centre; the pointer stays over the
        // button, so after the release the face must show the hover colour again.
        QTest::mousePress(button->face(), Qt::LeftButton);
        save(*button, QStringLiteral("CommandButton-pressed"), { { { face, pressed }, { outline, rim } }, caption });
        QTest::mouseRelease(button->face(), Qt::LeftButton);
        save(*button, QStringLiteral("CommandButton-released"), { { { face, hover } }, caption });
        QTest::mouseMove(button, QPoint(41, 12));
        // Pressing over the button and dragging out to the host's corner while held must give the
        // plain black face, not the pressed one.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(41, 12));
        QTest::mouseMove(&host, QPoint(5, 5));
        save(*button, QStringLiteral("CommandButton-left-while-pressed"), { { { face, black } }, caption });
        // Released where the pointer was left, outside the button.
        QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // A 110 x 30 pixel tab.
    void tabButton()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        tab->Move(300, 300, 1650, 450);
        tab->setCaption(QStringLiteral("Volume Control"));
        host.showExposed();
        const QRect caption(5, 5, 100, 20);
        const QPoint face(6, 3);
        save(*tab, QStringLiteral("TabButton-normal"), { { { face, QColor(0, 0, 120) } }, caption });
        QTest::mouseMove(tab, QPoint(20, 10));
        save(*tab, QStringLiteral("TabButton-hover"), { { { face, QColor(0, 0, 180) } }, caption });
        // A click selects the tab, shown black even while the pointer is still over it.
        QTest::mouseClick(tab->face(), Qt::LeftButton);
        save(*tab, QStringLiteral("TabButton-selected"), { { { face, QColor(0, 0, 0) } }, caption });
        // ShowUnclick clears the selected look; with the pointer moved away the tab must show the
        // normal colour again.
        tab->ShowUnclick();
        QTest::mouseMove(&host, QPoint(5, 5));
        save(*tab, QStringLiteral("TabButton-unclicked"), { { { face, QColor(0, 0, 120) } }, caption });
    }

    // A 160 x 22 pixel field with a grey outline.
    void textBox()
    {
        ControlHost host;
        // The window gives its first field the focus when it opens.
        auto* other = host.add<TextBox>(nullptr, &m_pacer);
        // 600 units, or 40 pixels, below field, clear of field's 22-pixel height.
        other->Move(300, 900, 2400, 330);
        auto* field = host.add<TextBox>(nullptr, &m_pacer);
        field->Move(300, 300, 2400, 330);
        field->setText(QStringLiteral("Ctrl + Alt + Z"));
        host.showExposed();
        const QRect text(2, 2, 100, 18);
        const QPoint inside(150, 11), outline(0, 11);
        const QColor black(0, 0, 0), highlight(0, 64, 124), grey(128, 128, 128);
        save(*field, QStringLiteral("TextBox-normal"), { { { inside, black }, { outline, grey } }, text });
        QTest::mouseMove(field, QPoint(20, 10));
        save(*field, QStringLiteral("TextBox-hover"), { { { inside, highlight }, { outline, grey } }, text });
        // Focus must keep the highlight after the pointer has left, which the move below sets up.
        field->setFocus();
        QTest::mouseMove(&host, QPoint(5, 5));
        save(*field, QStringLiteral("TextBox-focus"), { { { inside, highlight }, { outline, grey } }, text });
        // Disabled and no longer focused, the field must show the normal black inside again; the
        // grey outline is checked in every state.
        field->setEnabled(false);
        other->setFocus();
        save(*field, QStringLiteral("TextBox-disabled"), { { { inside, black }, { outline, grey } }, text });
    }

    // A 361 x 17 pixel bar; its fill is 355 pixels wide when full.
    void progressBar()
    {
        ControlHost host;
        auto* bar = host.add<ProgressBar>(nullptr, &m_pacer);
        // 5415 x 255 give the 361 x 17 pixels above.
        bar->Move(120, 300, 5415, 255);
        host.showExposed();
        const QRect label(150, 0, 60, 17);
        const QColor fill(128, 128, 255), empty(0, 0, 0);
        // A new bar is full: points near both ends show the fill colour.
        save(*bar, QStringLiteral("ProgressBar-full"), { { { QPoint(20, 8), fill }, { QPoint(340, 8), fill } }, label });
        // 3 of 8 is 37.5 percent, hence the picture's name; of a 355-pixel fill that is about 133
        // pixels, so x 20 is filled and x 300 is empty.
        bar->setMax(8);
        bar->setValue(3);
        save(*bar, QStringLiteral("ProgressBar-38"), { { { QPoint(20, 8), fill }, { QPoint(300, 8), empty } }, label });
        // Hiding the percentage keeps the fill but must leave no white pixel in the label area.
        bar->setPercent_Visible(false);
        save(*bar, QStringLiteral("ProgressBar-hidden-percent"),
            { { { QPoint(20, 8), fill }, { QPoint(300, 8), empty } }, label, false });
    }

    // The 441 x 23 pixel title bar: each picture shows up, and a pressed
    // picture changes that picture alone.
    void formControl()
    {
        ControlHost host;
        FakeWindowOps ops;
        auto* title = host.add<FormControl>(nullptr, &ops);
        title->Move(0, 0, 6615, 345);
        title->setCaption(QStringLiteral("Tallowick v1.0 By Marrowvane"));
        host.showExposed();
        // Geometry of the named picture label in the title bar's own pixels, read anew at each
        // call, so a picture that has moved gives its new place.
        auto picture = [&](const char* name) { return title->findChild<QLabel*>(QLatin1String(name))->geometry(); };
        const QRect caption = title->findChild<QLabel*>(QStringLiteral("lblCaption"))->geometry();
        const QColor bar(128, 128, 255);
        // Four pixels left of the caption, on row 11, the bar colour must show.
        const QPoint plain(caption.left() - 4, 11);
        const QRect arrow = picture("imgRightArrow"), onTop = picture("imgAlwaysOnTop"), cross = picture("imgCross");
        const QImage design = save(*title, QStringLiteral("FormControl-design-look"), { { { plain, bar } }, caption });
        // A new title bar shows all three pictures, as in the designer.
        for (const QRect& at : { arrow, onTop, cross })
            QVERIFY(whitePixels(design, at) > 0);
        // With both buttons turned on, the arrow and always-on-top pictures must still show.
        title->setSystray_Button(true);
        title->setAlwaysOnTop_Button(true);
        const QImage all = save(*title, QStringLiteral("FormControl-all-images"), { { { plain, bar } }, caption });
        QVERIFY(whitePixels(all, arrow) > 0 && whitePixels(all, onTop) > 0);
        // A pressed picture moves a little: what changes is where it was and
        // where it is.
        title->AlwaysOnTop();
        const QImage pushed = save(*title, QStringLiteral("FormControl-on-top"), { { { plain, bar } }, caption });
        // QRect's | gives the smallest rectangle holding both the old and the new place of the
        // picture, so its move counts as inside.
        QVERIFY2(differOnlyIn(all, pushed, onTop | picture("imgAlwaysOnTop")),
            "pushing always-on-top changes its picture alone");
        QLabel* crossImage = title->findChild<QLabel*>(QStringLiteral("imgCross"));
        // Compared with the on-top picture, so the always-on-top change is already in both and
        // only the cross may differ.
        QTest::mousePress(crossImage, Qt::LeftButton);
        const QImage crossPressed = save(*title, QStringLiteral("FormControl-cross-pressed"));
        QVERIFY2(differOnlyIn(pushed, crossPressed, cross | crossImage->geometry()),
            "pressing the cross changes its picture alone");
        // Released before the next press, so the comparison with pushed that follows sees only the
        // arrow change.
        QTest::mouseRelease(crossImage, Qt::LeftButton);
        QLabel* arrowImage = title->findChild<QLabel*>(QStringLiteral("imgRightArrow"));
        QTest::mousePress(arrowImage, Qt::LeftButton);
        const QImage arrowPressed = save(*title, QStringLiteral("FormControl-arrow-pressed"));
        QVERIFY2(differOnlyIn(pushed, arrowPressed, arrow | arrowImage->geometry()),
            "pressing the arrow changes its picture alone");
        QTest::mouseRelease(arrowImage, Qt::LeftButton);
    }

    void cleanupTestCase()
    {
        // Example: shots of 120 x 25 and 441 x 23 give a width of max(356, 677) = 677 and a height
        // of 8 + 33 + 31 = 72.
        constexpr int margin = 8;
        constexpr int nameWidth = 220;
        int width = 0;
        int height = margin;
        for (const auto& [name, image] : m_shots) {
            // Each row is a margin, a 220-pixel name column, the picture and a right margin.
            width = std::max(width, nameWidth + image.width() + 2 * margin);
            height += image.height() + margin;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(QColor(48, 48, 48));
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        int y = margin;
        for (const auto& [name, image] : m_shots) {
            // Each name is drawn left of its picture, centred on the picture's height.
            painter.drawText(QRect(margin, y, nameWidth, image.height()), Qt::AlignVCenter, name);
            painter.drawImage(margin + nameWidth, y, image);
            y += image.height() + margin;
        }
        // Painting is ended before the sheet is written to file.
        painter.end();
        QVERIFY(sheet.save(m_dir.filePath(QStringLiteral("sheet.png"))));
    }
};

// QTEST_MAIN runs initTestCase first and cleanupTestCase last, so the folder is set before any
// save and the sheet holds every picture taken.
QTEST_MAIN(GalleryTest)
#include "tst_gallery.moc"
