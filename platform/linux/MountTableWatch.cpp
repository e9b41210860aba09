#include "platform/linux/MountTableWatch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>

MountTableWatch::MountTableWatch(const std::string& mountsPath)
    : m_fd(::open(mountsPath.c_str(), O_RDONLY | O_CLOEXEC))
{
}

// The notifier goes before the descriptor it watches.
MountTableWatch::~MountTableWatch()
{
    m_notifier.reset();
}

void MountTableWatch::start(std::function<void()> changed)
{
    m_changed = std::move(changed);
    if (!m_fd.valid() || isWatching())
        return;
    if (!m_notifier) {
        // The kernel reports each change to a reader once: the poll that
        // sees it also acknowledges it, so no read is needed to rearm.
        m_notifier = std::make_unique<QSocketNotifier>(m_fd.get(), QSocketNotifier::Exception);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { report(); });
    }
    m_notifier->setEnabled(true);
    QTimer::singleShot(0, m_notifier.get(), [this] { report(); });
}

void MountTableWatch::report()
{
    if (isWatching() && m_changed)
        m_changed();
}

void MountTableWatch::stop()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
}

bool MountTableWatch::isWatching() const
{
    return m_notifier && m_notifier->isEnabled();
}
