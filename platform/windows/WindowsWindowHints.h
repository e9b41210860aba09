#pragma once

#include "platform/WindowHints.h"

#include <map>

// Tool windows (WS_EX_TOOLWINDOW) get no taskbar button and no Alt+Tab
// entry. The unpainted parts are filled by the window class's background
// brush, one brush per colour, kept while the program runs.
class WindowsWindowHints final : public WindowHints
{
public:
    WindowsWindowHints() = default;
    ~WindowsWindowHints() override;
    WindowsWindowHints(const WindowsWindowHints&) = delete;
    WindowsWindowHints& operator=(const WindowsWindowHints&) = delete;

    void keepOffTaskbarAndPager(QWidget& window) override;
    void fillUnpaintedWith(QWidget& window, const QColor& colour) override;

private:
    std::map<unsigned, void*> m_brushes; // by 0xRRGGBB: HBRUSH
};
