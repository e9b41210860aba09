#pragma once

#include <functional>
#include <string>
#include <vector>

// The notification-area icon. Mouse actions on it arrive as the mouse
// message numbers of the notification callback: 514 a left button release,
// 517 a right button release, 520 a middle button release. A double click
// delivers two left button releases. Adding an icon that is there, or
// removing one that is not, changes nothing.
class TrayIcon
{
public:
    // One entry of the icon's right-click menu; its caption is asked for
    // each time the menu opens.
    struct MenuItem
    {
        std::function<std::string()> caption;
        std::function<void()> chosen;
    };

    static constexpr int leftButtonUp = 514;
    static constexpr int rightButtonUp = 517;
    static constexpr int middleButtonUp = 520;

    virtual ~TrayIcon() = default;

    virtual void add() = 0;
    virtual void remove() = 0;
    virtual void setCallback(std::function<void(int mouseMessage)> callback) = 0;
    // A line shown under the program's name in the icon's tooltip; empty
    // for none.
    virtual void setNote(const std::string& note) = 0;
    virtual void setMenu(std::vector<MenuItem> items) = 0;
    // Whether a notification area is there to show the icon.
    virtual bool hostAvailable() const = 0;
};
