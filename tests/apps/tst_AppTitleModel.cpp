/*
 * Checks that a title model built over an app list keeps a combo box in step with it. The model is
 * made over page.list and wrapped in QAbstractItemModelTester, so any breach of the item-model
 * contract fails the test. It is then set as the box's model and refreshed on each rowsChanged of
 * the list. The box's texts are compared after appends, a key change, removals from the middle and
 * the front, and once the list is empty.
 */
#include "AppsFixture.h"

#include "apps/AppTitleModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QtTest>

namespace {

// Gathers the box's item texts in row order, so a comparison checks both order and count; an empty
// box gives an empty list.
QStringList boxTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace

// A combo box over the titles follows the list through appends, key
// changes and removals, with the model's contract checked throughout.
class tst_AppTitleModel : public QObject
{
    Q_OBJECT

private slots:
    void boxFollowsTheList()
    {
        AppListPage page;
        page.list.addApp("Editor", "/usr/bin/editor", "Win + E");
        QComboBox box;
        AppTitleModel titles(page.list, &box);
        // The tester is attached before the box uses the model, so it checks every signal and
        // answer the model gives from then on and reports failures as QtTest failures.
        QAbstractItemModelTester tester(&titles, QAbstractItemModelTester::FailureReportingMode::QtTest);
        box.setModel(&titles);
        // Refresh is connected only after the model exists, so the first comparison shows that the
        // model already lists the app added before it was built.
        QObject::connect(&page.list, &AppListModel::rowsChanged, &titles, &AppTitleModel::refresh);
        QCOMPARE(boxTexts(box), QStringList { "Editor" });

        // A title that contains a comma stays one entry, and changing the key of row 2 leaves the
        // titles unchanged.
        page.list.addApp("Mail, News", "/usr/bin/mail", "");
        page.list.addApp("Viewer", "/usr/bin/viewer", "");
        page.list.setAppKey(2, "Win + V");
        QCOMPARE(boxTexts(box), (QStringList { "Editor", "Mail, News", "Viewer" }));

        page.list.removeApp(1);
        QCOMPARE(boxTexts(box), (QStringList { "Editor", "Viewer" }));
        page.list.addApp("Player", "/usr/bin/player", "");
        page.list.removeApp(0);
        page.list.removeApp(0);
        QCOMPARE(boxTexts(box), QStringList { "Player" });
        page.list.removeApp(0);
        QCOMPARE(box.count(), 0);
        // Once the list is empty, index(0) is invalid and asking it for data gives an empty
        // QVariant, not a stale title.
        QCOMPARE(titles.data(titles.index(0), Qt::DisplayRole), QVariant());
    }
};

QTEST_MAIN(tst_AppTitleModel)
#include "tst_AppTitleModel.moc"
