/*
 * Holds the Shutdown page's four hotkey texts and its warning tick, and emits changed only when a
 * stored value actually changes.
 */
#pragma once

#include <QObject>

#include <array>
#include <string>

// The Shutdown page's values: the four power hotkey texts and "Enable
// warning window".
class ShutdownModel final : public QObject
{
    Q_OBJECT

public:
    // at throws std::out_of_range for an index outside 0 to 3, in the getter and the setter alike.
    std::string txtShutdown(int index) const { return m_hotkeys.at(size_t(index)); }
    void setTxtShutdown(int index, const std::string& text)
    {
        std::string& member = m_hotkeys.at(size_t(index));
        if (member == text)
            return;
        member = text;
        emit changed();
    }
    // 1 when ticked, 0 otherwise.
    int chkShutdownWarn() const { return m_warn; }
    void setChkShutdownWarn(int value)
    {
        // Any value other than 1 counts as unticked, e.g. 2 stores 0.
        const int ticked = value == 1 ? 1 : 0;
        if (m_warn == ticked)
            return;
        m_warn = ticked;
        emit changed();
    }

signals:
    void changed();

private:
    std::array<std::string, 4> m_hotkeys;
    int m_warn = 0;
};
