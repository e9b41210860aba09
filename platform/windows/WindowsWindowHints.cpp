/*
 * Changes Win32 window styles and class background brushes for Qt widgets; brushes are cached by
 * colour and deleted only when the hints object goes.
 */
#include "platform/windows/WindowsWindowHints.h"

#include <QColor>
#include <QWidget>

#include <windows.h>

WindowsWindowHints::~WindowsWindowHints()
{
    for (const auto& [colour, brush] : m_brushes)
        DeleteObject(static_cast<HBRUSH>(brush));
}

void WindowsWindowHints::keepOffTaskbarAndPager(QWidget& window)
{
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    // Adds the tool-window style and removes the app-window style; the style is written only when
    // this changes it.
    const LONG_PTR wanted = (style | WS_EX_TOOLWINDOW) & ~LONG_PTR(WS_EX_APPWINDOW);
    if (wanted != style)
        SetWindowLongPtrW(handle, GWL_EXSTYLE, wanted);
}

void WindowsWindowHints::fillUnpaintedWith(QWidget& window, const QColor& colour)
{
    // Only red, green and blue form the key, e.g. 0xFF336699 gives 0x336699.
    const unsigned key = unsigned(colour.rgb() & 0xFFFFFF);
    void*& brush = m_brushes[key];
    if (brush == nullptr)
        brush = CreateSolidBrush(RGB(colour.red(), colour.green(), colour.blue()));
    // The brush is set on the window class, so every window of that class uses it.
    SetClassLongPtrW(
        reinterpret_cast<HWND>(window.winId()), GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
}
