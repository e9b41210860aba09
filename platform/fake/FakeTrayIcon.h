#pragma once

#include "platform/TrayIcon.h"

// Keeps whether the icon is shown and its menu; click() plays a mouse
// message as the notification area would send it, choose() a menu entry.
class FakeTrayIcon final : public TrayIcon
{
public:
    void add() override { m_shown = true; }
    void remove() override { m_shown = false; }
    void setCallback(std::function<void(int mouseMessage)> callback) override
    {
        m_callback = std::move(callback);
    }

    void setNote(const std::string& note) override { m_note = note; }
    void setMenu(std::vector<MenuItem> items) override { m_menu = std::move(items); }
    bool hostAvailable() const override { return host; }

    bool host = true;
    bool shown() const { return m_shown; }
    const std::string& note() const { return m_note; }
    std::vector<std::string> menuCaptions() const
    {
        std::vector<std::string> captions;
        for (const MenuItem& item : m_menu)
            captions.push_back(item.caption());
        return captions;
    }
    void choose(std::size_t index) { m_menu.at(index).chosen(); }
    void click(int mouseMessage)
    {
        if (m_callback)
            m_callback(mouseMessage);
    }

private:
    bool m_shown = false;
    std::string m_note;
    std::function<void(int)> m_callback;
    std::vector<MenuItem> m_menu;
};
