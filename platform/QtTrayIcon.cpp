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
    m_tray->setToolTip(toolTip());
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

void QtTrayIcon::setNote(const std::string& note)
{
    m_note = note;
    if (m_tray)
        m_tray->setToolTip(toolTip());
}

QString QtTrayIcon::toolTip() const
{
    const QString name = QStringLiteral("Tallowick v1.0");
    return m_note.empty() ? name : name + QLatin1Char('\n') + QString::fromStdString(m_note);
}
