#pragma once

#include <QObject>

#include <array>
#include <string>

// The Timer page's values: the hours, minutes and seconds boxes, the
// chosen option (-1 when none is chosen) and the application path.
class TimerModel final : public QObject
{
    Q_OBJECT

public:
    std::string txtTimer(int index) const { return m_time.at(size_t(index)); }
    void setTxtTimer(int index, const std::string& text);
    int optTimer() const { return m_option; }
    void selectOptTimer(int index);
    std::string txtTimerAppPath() const { return m_appPath; }
    void setTxtTimerAppPath(const std::string& text);

signals:
    void changed();

private:
    std::array<std::string, 3> m_time { "00", "00", "00" };
    int m_option = -1;
    std::string m_appPath;
};
