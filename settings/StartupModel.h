#pragma once

#include <QObject>

#include <stdexcept>

// The Startup page's values: "Start automatically at login" and the
// "Minimize to tray" / "Hide" options. Option groups hold the chosen
// position, -1 when none is chosen.
class StartupModel final : public QObject
{
    Q_OBJECT

public:
    int chkStartupAuto() const { return m_startAuto; }
    void setChkStartupAuto(int value) { update(m_startAuto, value == 1 ? 1 : 0); }
    bool optStartupMinimizeToTray() const { return m_option == 0; }
    int optStartup() const { return m_option; }
    void selectOptStartup(int index)
    {
        if (index < 0 || index > 1)
            throw std::out_of_range("no such option button");
        update(m_option, index);
    }

signals:
    void changed();

private:
    void update(int& member, int value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
    }

    int m_startAuto = 0;
    int m_option = -1;
};
