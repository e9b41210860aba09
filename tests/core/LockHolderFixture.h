#pragma once

#include <QProcess>
#include <QString>

#include <string>

// Another process that holds an exclusive lock on a file, as a running copy
// of the program would, until the object goes.
class LockHolder
{
public:
    // True once the other process says it holds the lock.
    bool hold(const std::string& path)
    {
        m_process.start(QStringLiteral("python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import fcntl, sys, time\n"
                               "f = open(sys.argv[1], 'w')\n"
                               "fcntl.flock(f, fcntl.LOCK_EX)\n"
                               "print('locked', flush=True)\n"
                               "time.sleep(60)\n"),
                QString::fromStdString(path) });
        return m_process.waitForReadyRead(10000);
    }
    void end()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    ~LockHolder() { end(); }
    LockHolder() = default;
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    QProcess m_process;
};
