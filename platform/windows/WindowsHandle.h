#pragma once

#include <utility>

// One kernel handle with one owner: closed on every path out. Kept free of
// the Win32 headers, whose macros would rename the program's own names
// (MessageBox, for one) wherever the header is included.
class WindowsHandle
{
public:
    using Handle = void*; // HANDLE

    WindowsHandle() = default;
    // Both INVALID_HANDLE_VALUE and null count as no handle.
    explicit WindowsHandle(Handle handle);
    ~WindowsHandle() { reset(); }
    WindowsHandle(WindowsHandle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    WindowsHandle& operator=(WindowsHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    WindowsHandle(const WindowsHandle&) = delete;
    WindowsHandle& operator=(const WindowsHandle&) = delete;

    bool valid() const { return m_handle != nullptr; }
    Handle get() const { return m_handle; }
    void reset();

private:
    Handle m_handle = nullptr;
};
