#pragma once

#include "platform/TrayIcon.h"

// Keeps whether the icon is shown; click() plays a mouse message as the
// notification area would send it.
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

    bool shown() const { return m_shown; }
    const std::string& note() const { return m_note; }
    void click(int mouseMessage)
    {
        if (m_callback)
            m_callback(mouseMessage);
    }

private:
    bool m_shown = false;
    std::string m_note;
    std::function<void(int)> m_callback;
};
