/*
 * Wraps a QSystemTrayIcon that is only created on the first add(). The menu, callback and note
 * live in members and are applied to the tray whenever it exists, in whatever order they were set.
 * Menu actions are bound by index to the stored items, and their captions are recomputed each time
 * the menu opens. Tray activations become the TrayIcon mouse message numbers.
 */
#include "platform/QtTrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

QtTrayIcon::QtTrayIcon(QIcon icon)
    : m_icon(std::move(icon))
{
}

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::hostAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::setMenu(std::vector<MenuItem> items)
{
    m_items = std::move(items);
    // Each call builds a fresh menu; assigning it destroys the previous menu along with its
    // actions and connections.
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("TrayMenu"));
    for (std::size_t i = 0; i < m_items.size(); ++i)
        QObject::connect(m_menu->addAction(QString()), &QAction::triggered, [this, i] { m_items[i].chosen(); });
    // The captions follow what the entries do at the moment the menu opens.
    QObject::connect(m_menu.get(), &QMenu::aboutToShow, [this] { refreshMenu(); });
    // Fills the captions now, so the menu has text before it first opens.
    refreshMenu();
    if (m_tray)
        m_tray->setContextMenu(m_menu.get());
}

void QtTrayIcon::refreshMenu()
{
    const QList<QAction*> actions = m_menu->actions();
    // Stops at the shorter list, though setMenu makes the two counts equal.
    for (std::size_t i = 0; i < m_items.size() && i < std::size_t(actions.size()); ++i)
        actions[qsizetype(i)]->setText(QString::fromStdString(m_items[i].caption()));
}

void QtTrayIcon::ensureCreated()
{
    if (m_tray)
        return;
    m_tray = std::make_unique<QSystemTrayIcon>(m_icon);
    m_tray->setToolTip(toolTip());
    if (m_menu)
        m_tray->setContextMenu(m_menu.get());
    QObject::connect(
        m_tray.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            // Activations that come before setCallback are dropped, not kept for later.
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
    // Removing before any add does nothing; hide keeps the object for a later add.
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
    // For example, the note "Paused" gives "Tallowick v1.0", a line break, then "Paused"; an empty
    // note gives the name alone.
    return m_note.empty() ? name : name + QLatin1Char('\n') + QString::fromStdString(m_note);
}
