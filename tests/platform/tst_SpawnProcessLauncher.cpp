/*
 * Tests SpawnProcessLauncher::startDetached by starting small shell scripts written into a shared
 * temporary folder. Each script writes report.tmp and then renames it to report.txt, so reported()
 * only ever sees a complete report. The checks cover the child's session, working directory,
 * standard streams and inherited descriptors, arguments passed without a shell, PATH lookup,
 * reaping of ended children without any waiting by the test, and failed starts. init removes the
 * old report and requires that this process has no children before each test.
 */
#include "platform/linux/SpawnProcessLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The timeout in milliseconds for every QTRY_ wait below.
constexpr int Patience = 30'000; // a loaded machine may take long to start a shell

// A stand-in program: reports what it was given and what it runs in, line
// by line, into report.txt beside it.
const char* const Reporter = R"sh(#!/bin/sh
read -r stat < /proc/$$/stat
set -- $stat
fds="$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2)"
if [ -e /proc/$$/fd/$LEAK_FD ]; then leak=yes; else leak=no; fi
out="$(dirname "$0")/report.tmp"
printf 'pid=%s\nsession=%s\ncwd=%s\nfds=%s\nleak=%s\n' "$1" "$6" "$(pwd)" "$fds" "$leak" > "$out"
mv "$out" "$(dirname "$0")/report.txt"
)sh";

// Prints each argument on its own line in brackets, so spaces, empty arguments and shell
// characters show exactly as received.
const char* const ArgumentPrinter = R"sh(#!/bin/sh
out="$(dirname "$0")/report.tmp"
for a in "$@"; do printf '[%s]\n' "$a"; done > "$out"
mv "$out" "$(dirname "$0")/report.txt"
)sh";

bool noChildrenLeft()
{
    // waitpid on any child with WNOHANG fails with ECHILD only when no child exists at all,
    // running or ended. A running child makes it return 0, and an ended one is reaped and returns
    // its pid.
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

} // namespace

class tst_SpawnProcessLauncher : public QObject
{
    Q_OBJECT

private:
    QString writeScript(const QString& name, const char* text, bool executable = true)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // An empty path tells the caller the script could not be written.
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text);
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        // With executable false the file keeps only owner read and write, which the "not
        // executable" row relies on.
        file.setPermissions(permissions);
        return path;
    }
    QString report() const
    {
        QFile file(m_dir.filePath("report.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool reported() const { return QFile::exists(m_dir.filePath("report.txt")); }

    QTemporaryDir m_dir;

private slots:
    void init()
    {
        // The report is removed first because the folder is shared, and a report left by an
        // earlier test would make reported() true at once.
        QFile::remove(m_dir.filePath("report.txt"));
        // Starting with no children means every child found later belongs to this test.
        QVERIFY(noChildrenLeft());
    }

    void childRunsInASessionOfItsOwnWithQuietStreamsAndNoInheritedDescriptor()
    {
        const QString program = writeScript("reporter", Reporter);
        QTemporaryDir workingDirectory;
        // A descriptor without close-on-exec, as a careless library leaves one.
        const int leak = ::open("/dev/zero", O_RDONLY);
        // Above 2, the descriptor cannot be mistaken for one of the standard streams.
        QVERIFY(leak > 2);
        // The script checks /proc/$$/fd/$LEAK_FD, so it needs the number from the environment it
        // inherits.
        qputenv("LEAK_FD", QByteArray::number(leak));

        SpawnProcessLauncher launcher;
        QVERIFY(launcher.startDetached(program.toStdString(), {}, workingDirectory.path().toStdString()));
        ::close(leak);
        QTRY_VERIFY_WITH_TIMEOUT(reported(), Patience);

        const QStringList lines = report().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        const QString pid = lines[0].section('=', 1);
        // Field 6 of /proc/<pid>/stat is the session id. It equals the pid only when the child
        // leads a session of its own.
        QCOMPARE(lines[1], "session=" + pid);
        QCOMPARE(lines[2], "cwd=" + workingDirectory.path());
        // All three standard streams of the child point at /dev/null.
        QCOMPARE(lines[3], QString("fds=/dev/null /dev/null /dev/null"));
        QCOMPARE(lines[4], QString("leak=no"));
        // The launcher reaps the detached child itself, so its count of unreaped children drops
        // back to 0 with no waiting by the test.
        QTRY_COMPARE_WITH_TIMEOUT(launcher.unreapedChildren(), std::size_t(0), Patience);
    }

    void argumentsArriveExactlyAsGivenWithoutAShell()
    {
        const QString program = writeScript("printer", ArgumentPrinter);
        SpawnProcessLauncher launcher;
        // Spaces, $HOME, *, quotes, an empty string and "; echo" would be split, expanded or run
        // by a shell, so the output only matches if they reach the program directly.
        const std::vector<std::string> arguments { "two words", "$HOME", "*", "'quoted'", "a\"b", "", "; echo no" };
        QVERIFY(launcher.startDetached(program.toStdString(), arguments, {}));
        QTRY_VERIFY_WITH_TIMEOUT(reported(), Patience);
        QCOMPARE(report(), QString("[two words]\n[$HOME]\n[*]\n['quoted']\n[a\"b]\n[]\n[; echo no]\n"));
        QTRY_COMPARE_WITH_TIMEOUT(launcher.unreapedChildren(), std::size_t(0), Patience);
    }

    void bareNameIsLookedUpOnPath()
    {
        writeScript("tallowick-stand-in", ArgumentPrinter);
        const QByteArray path = qgetenv("PATH");
        // The temporary folder goes first on PATH, and the old PATH comes back straight after
        // startDetached, so the lookup must happen during that call.
        qputenv("PATH", m_dir.path().toUtf8() + ":" + path);
        SpawnProcessLauncher launcher;
        const bool started = launcher.startDetached("tallowick-stand-in", { "found" }, {});
        qputenv("PATH", path);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(reported(), Patience);
        QCOMPARE(report(), QString("[found]\n"));
        QTRY_COMPARE_WITH_TIMEOUT(launcher.unreapedChildren(), std::size_t(0), Patience);
    }

    void endedChildrenAreReapedWithoutAnyoneWaiting()
    {
        struct sigaction before {};
        // The SIGCHLD disposition is recorded now, so the test can check at the end that the
        // launcher left it as it found it.
        QCOMPARE(::sigaction(SIGCHLD, nullptr, &before), 0);
        const QString quick = writeScript("quick", "#!/bin/sh\nexit 3\n");
        // The script writes its pid and then execs sleep, so that pid is the sleeping process the
        // test later kills.
        const QString slow = writeScript("slow", "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 60\n");

        SpawnProcessLauncher launcher;
        QVERIFY(launcher.startDetached(slow.toStdString(), {}, {}));
        for (int k = 0; k < 5; ++k)
            QVERIFY(launcher.startDetached(quick.toStdString(), {}, {}));
        // The five quick children exit and are reaped, which leaves only the slow one counted.
        QTRY_COMPARE_WITH_TIMEOUT(launcher.unreapedChildren(), std::size_t(1), Patience);

        // Only the running child is left: no zombie of the quick ones.
        siginfo_t info {};
        // WNOWAIT only looks and reaps nothing. With WNOHANG, an si_pid of 0 means no child is
        // sitting in the exited state.
        QCOMPARE(::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT), 0);
        QCOMPARE(info.si_pid, 0);

        // The running one is reaped when it ends, whenever that is.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(slow + ".pid"), Patience);
        QFile pidFile(slow + ".pid");
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const pid_t slowPid = pidFile.readAll().trimmed().toInt();
        QVERIFY(slowPid > 0);
        // After SIGTERM ends the sleep, the launcher must reap it for both the count and
        // noChildrenLeft to reach zero.
        QCOMPARE(::kill(slowPid, SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(launcher.unreapedChildren(), std::size_t(0), Patience);
        QVERIFY(noChildrenLeft());

        struct sigaction after {};
        QCOMPARE(::sigaction(SIGCHLD, nullptr, &after), 0);
        // The SIGCHLD handler after all these starts is the same one as before them.
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    void failedStartsReportFalseAndLeaveNoChild_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("workingDirectory");
        QTest::newRow("empty program") << QString() << QString();
        QTest::newRow("missing file") << "missing" << QString();
        QTest::newRow("bare name not on PATH") << "tallowick-no-such-program" << QString();
        QTest::newRow("not executable") << "plain" << QString();
        // "." joined to the folder names the folder itself, which cannot be run.
        QTest::newRow("a directory") << "." << QString();
        QTest::newRow("missing working directory") << "printer" << "missing-directory";
    }

    void failedStartsReportFalseAndLeaveNoChild()
    {
        QFETCH(QString, program);
        QFETCH(QString, workingDirectory);
        writeScript("plain", ArgumentPrinter, false);
        writeScript("printer", ArgumentPrinter);
        auto inDir = [this](const QString& name) {
            // Empty names and names starting with "tallowick-" are kept as given, so the latter go
            // through PATH lookup. Every other name is taken inside the temporary folder, for
            // example "missing-directory" becomes a folder that does not exist.
            return name.isEmpty() || name.startsWith("tallowick-") ? name : m_dir.filePath(name);
        };
        SpawnProcessLauncher launcher;
        QVERIFY(!launcher.startDetached(
            inDir(program).toStdString(), { "x" }, inDir(workingDirectory).toStdString()));
        // A failed start leaves nothing counted and no child process of any kind.
        QCOMPARE(launcher.unreapedChildren(), std::size_t(0));
        QVERIFY(noChildrenLeft());
        // The short wait gives a child that started by mistake time to write a report that this
        // check would see.
        QTest::qWait(50);
        QVERIFY(!reported());
    }
};

QTEST_GUILESS_MAIN(tst_SpawnProcessLauncher)
#include "tst_SpawnProcessLauncher.moc"
