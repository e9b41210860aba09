/*
 * Stands in for the message box in tests, keeping each message's text and icon in the order shown
 * until clear() empties the record.
 */
#pragma once

#include "platform/MessageBox.h"

#include <vector>

// Records every message instead of showing it.
class FakeMessageBox final : public MessageBox
{
public:
    struct Shown
    {
        std::string text;
        Icon icon;
    };

    void show(const std::string& text, Icon icon) override { m_shown.push_back({ text, icon }); }
    const std::vector<Shown>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<Shown> m_shown;
};
