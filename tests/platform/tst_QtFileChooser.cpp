/*
 * Drives the real file dialog that QtFileChooser::chooseFile opens, while it runs. `choose` queues
 * a zero-delay timer before calling chooseFile, so once the dialog is showing, the timer finds it,
 * records its title, points it at the folder of test files and runs the test's steps. The steps
 * read the filter box and the list view and end the dialog with accept or reject, which lets
 * chooseFile return its result for comparison. initTestCase must fill the shared temporary folder
 * first: a file with execute bits, one named like a program but without them, a text file and a
 * subfolder.
 */
#include "platform/QtFileChooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// The real dialog, driven while it runs: which files it offers under each
// filter, what its filter list reads, and what it returns.
class tst_QtFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Each file gets a one-line shell script and then its permissions. A failed QVERIFY here
        // leaves only the lambda, but it still marks initTestCase as failed.
        auto make = [this](const QString& name, QFile::Permissions permissions) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            QVERIFY(file.setPermissions(permissions));
        };
        const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
        // Only "tool" carries execute bits, so an executables filter that went by the ".EXE" name
        // would show Setup.EXE and fail the list comparison.
        make(QStringLiteral("tool"), readable | QFile::ExeOwner | QFile::ExeUser);
        make(QStringLiteral("Setup.EXE"), readable); // named like a program, not executable
        make(QStringLiteral("notes.txt"), readable);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    }

    void executablesOffersFilesWithTheExecutePermission()
    {
        QStringList offered;
        QString filterText;
        // The steps run from inside chooseFile's modal loop, and chooseFile does not return until
        // they accept or reject the dialog.
        const std::string chosen = choose(false, [&](QFileDialog& dialog) {
            filterText = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            // Two entries are expected: the subfolder, which stays listed under the filter, and
            // "tool".
            offered = offeredNames(dialog, 2);
            // As a user would: the name typed into the file name box, then OK.
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("tool"));
            static_cast<QDialog&>(dialog).accept();
            // If the dialog refuses the name it stays open, and without this reject chooseFile
            // would never return.
            if (dialog.isVisible())
                dialog.reject(); // refused: the comparison below fails
        });
        // The filter label shown is the request's filterName exactly as given.
        QCOMPARE(filterText, QStringLiteral("Executable Files (*.EXE)"));
        offered.sort();
        QCOMPARE(offered, (QStringList { QStringLiteral("folder"), QStringLiteral("tool") }));
        // The result is the full path in the folder set by setDirectory, not just the typed name.
        QCOMPARE(QString::fromStdString(chosen), m_dir.filePath(QStringLiteral("tool")));
        // m_title comes from the dialog's window title, so this checks that request.title reached
        // the dialog.
        QCOMPARE(m_title, QStringLiteral("Select A File To Open"));
    }

    void allFilesOffersEveryFile()
    {
        QStringList offered;
        QStringList filters;
        choose(true, [&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            // Four entries are expected: all three files and the subfolder.
            offered = offeredNames(dialog, 4);
            dialog.reject();
        });
        // With allFiles set, the dialog offers one filter and no others.
        QCOMPARE(filters, QStringList { QStringLiteral("All Files (*.*)") });
        offered.sort();
        QCOMPARE(offered,
            (QStringList { QStringLiteral("Setup.EXE"), QStringLiteral("folder"), QStringLiteral("notes.txt"),
                QStringLiteral("tool") }));
    }

    void cancelGivesTheEmptyText()
    {
        // Rejecting the dialog makes chooseFile return an empty std::string.
        const std::string chosen = choose(false, [](QFileDialog& dialog) { dialog.reject(); });
        QCOMPARE(QString::fromStdString(chosen), QString());
    }

private:
    // Runs chooseFile and, once its dialog shows, the given steps in the
    // folder of test files.
    std::string choose(bool allFiles, std::function<void(QFileDialog&)> steps)
    {
        // qWaitFor keeps processing events while it polls. If no visible dialog appears within 10
        // s, the steps are skipped and the test's comparisons fail on their defaults.
        QTimer::singleShot(0, this, [this, steps] {
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor([&] { return (dialog = findDialog()) != nullptr; }, 10000))
                return;
            m_title = dialog->windowTitle();
            // The folder is set once the dialog is open, so the test files are listed whatever
            // folder the dialog started in.
            dialog->setDirectory(m_dir.path());
            steps(*dialog);
        });
        QtFileChooser chooser;
        FileChooser::Request request;
        request.title = "Select A File To Open";
        request.filterName = allFiles ? "All Files (*.*)" : "Executable Files (*.EXE)";
        // executablesOnly is true exactly when the executables filter is asked for.
        request.executablesOnly = !allFiles;
        return chooser.chooseFile(request);
    }

    static QFileDialog* findDialog()
    {
        // Returns the first visible QFileDialog among the top-level widgets, or null while none is
        // shown yet.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // The names the dialog's list shows, once it shows at least count.
    static QStringList offeredNames(QFileDialog& dialog, int count)
    {
        auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QStringList names;
        auto collect = [&] {
            names.clear();
            QAbstractItemModel* model = view->model();
            // Only rows under the view's root index are read, so the entries of other folders the
            // model has loaded are not counted.
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                names << model->index(row, 0, view->rootIndex()).data().toString();
            // The model may fill in rows over several event-loop turns, so collect rebuilds the
            // list from scratch each time until at least count names are there.
            return names.size() >= count;
        };
        if (!QTest::qWaitFor(collect, 10000))
            return names;
        // The second collect catches entries that arrive late. For example, a Setup.EXE listed
        // under the executables filter would make three names and fail the comparison.
        QTest::qWait(200); // anything more that would show has shown by now
        collect();
        return names;
    }

    // m_dir lives as long as the test object, so the files made in initTestCase serve every test
    // function.
    QTemporaryDir m_dir;
    QString m_title;
};

QTEST_MAIN(tst_QtFileChooser)
#include "tst_QtFileChooser.moc"
