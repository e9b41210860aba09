/*
 * Shows each notification as a tray balloon: the first call creates the icon and connects the
 * single-shot timer to hide it, and each call shows the icon, posts the balloon and restarts the
 * timer, so the icon goes shownMs after the latest balloon.
 */
#include "platform/windows/TrayBalloonNotifier.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

TrayBalloonNotifier::TrayBalloonNotifier()
{
    m_hide.setSingleShot(true);
}

TrayBalloonNotifier::~TrayBalloonNotifier() = default;

void TrayBalloonNotifier::notify(const std::string& summary, const std::string& body)
{
    // Without a notification area the message is dropped without any log.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_icon) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        m_icon = std::make_unique<QSystemTrayIcon>(icon);
        QObject::connect(&m_hide, &QTimer::timeout, m_icon.get(), &QSystemTrayIcon::hide);
    }
    m_icon->show();
    m_icon->showMessage(
        QString::fromStdString(summary), QString::fromStdString(body), QSystemTrayIcon::Information, shownMs);
    m_hide.start(shownMs);
}
