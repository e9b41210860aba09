/*
 * Converts between UTF-8, the ANSI code page and UTF-16 with the Win32 converters: each call first
 * measures the result, then converts into a string of exactly that size.
 */
#include "platform/windows/WindowsText.h"

#include <windows.h>

namespace {

std::wstring wideFrom(UINT codePage, std::string_view text)
{
    // Empty input returns at once, because the converter fails on a zero length.
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    // A failed measurement returns 0, which gives empty text instead of a negative size.
    std::wstring wide(std::size_t(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

} // namespace

std::wstring WideFromUtf8(std::string_view text)
{
    return wideFrom(CP_UTF8, text);
}

std::string Utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    // As with wideFrom, a failed measurement gives an empty string.
    std::string narrow(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::string Utf8FromAnsi(std::string_view bytes)
{
    return Utf8FromWide(wideFrom(CP_ACP, bytes));
}
