#pragma once

#include "platform/DesktopNotifier.h"

#include <QTimer>

#include <memory>

class QSystemTrayIcon;

// Windows shows notifications as a balloon of a notification-area icon: an
// icon of its own is shown for the time of the balloon.
class TrayBalloonNotifier final : public DesktopNotifier
{
public:
    TrayBalloonNotifier();
    ~TrayBalloonNotifier() override;
    void notify(const std::string& summary, const std::string& body) override;

private:
    static constexpr int shownMs = 10000;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QTimer m_hide;
};
