#include "platform/QtTrayIcon.h"

#include <QSystemTrayIcon>

QtTrayIcon::QtTrayIcon(QIcon icon)
    : m_icon(std::move(icon))
{
}

QtTrayIcon::~QtTrayIcon() = default;

void QtTrayIcon::ensureCreated()
{
    if (m_tray)
        return;
    m_tray = std::make_unique<QSystemTrayIcon>(m_icon);
    m_tray->setToolTip(QStringLiteral("Tallowick v1.0"));
    QObject::connect(
        m_tray.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (!m_callback)
                return;
            switch (reason) {
            case QSystemTrayIcon::Trigger:
            case QSystemTrayIcon::DoubleClick: // the second release of a double click
                m_callback(leftButtonUp);
                break;
            case QSystemTrayIcon::Context:
                m_callback(rightButtonUp);
                break;
            case QSystemTrayIcon::MiddleClick:
                m_callback(middleButtonUp);
                break;
            case QSystemTrayIcon::Unknown:
                break;
            }
        });
}

void QtTrayIcon::add()
{
    ensureCreated();
    m_tray->show();
}

void QtTrayIcon::remove()
{
    if (m_tray)
        m_tray->hide();
}

void QtTrayIcon::setCallback(std::function<void(int mouseMessage)> callback)
{
    m_callback = std::move(callback);
}
