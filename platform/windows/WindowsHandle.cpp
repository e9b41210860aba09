/*
 * INVALID_HANDLE_VALUE is stored as null, so reset only ever closes real handles.
 */
#include "platform/windows/WindowsHandle.h"

#include <windows.h>

WindowsHandle::WindowsHandle(Handle handle)
    : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle)
{
}

void WindowsHandle::reset()
{
    if (m_handle != nullptr)
        CloseHandle(m_handle);
    m_handle = nullptr;
}
