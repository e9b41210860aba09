#pragma once

#include "platform/TrayIcon.h"

#include <QIcon>

#include <memory>

class QMenu;
class QSystemTrayIcon;

// A QSystemTrayIcon with the tip "Tallowick v1.0", the note under it and
// the given right-click menu. Without a tray host the icon simply does not
// appear.
class QtTrayIcon final : public TrayIcon
{
public:
    explicit QtTrayIcon(QIcon icon);
    ~QtTrayIcon() override;

    void add() override;
    void remove() override;
    void setCallback(std::function<void(int mouseMessage)> callback) override;
    void setNote(const std::string& note) override;
    QString toolTip() const;
    void setMenu(std::vector<MenuItem> items) override;
    bool hostAvailable() const override;

private:
    void ensureCreated();
    void refreshMenu();

    QIcon m_icon;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::function<void(int)> m_callback;
    std::string m_note;
    std::vector<MenuItem> m_items;
    std::unique_ptr<QMenu> m_menu;
};
