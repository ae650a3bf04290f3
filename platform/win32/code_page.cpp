// SPDX-License-Identifier: MIT
#include "platform/code_page.h"
#include "platform/win32/code_page.h"

#include <windows.h>

namespace wendimore {

namespace {

// Converts between UTF-8 and Windows code pages by way of UTF-16. Each helper calls the system
// twice: once without a buffer to learn the size, then again to fill a string of that size. The
// system code page functions run the same conversions with CP_ACP.
std::wstring toWide(unsigned codePage, std::string_view bytes)
{
    // The system call rejects a zero length as an error, so empty text is answered here.
    if (bytes.empty())
        return {};
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), size);
    return wide;
}

std::string fromWide(unsigned codePage, std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

} // namespace

std::string codePageToUtf8(unsigned codePage, std::string_view bytes)
{
    return fromWide(CP_UTF8, toWide(codePage, bytes));
}

std::optional<std::string> utf8ToCodePage(unsigned codePage, std::string_view text)
{
    // Kept as the reference for the round trip: in code page 1252 "é" becomes the byte E9, reads
    // back unchanged and is accepted.
    const std::wstring wide = toWide(CP_UTF8, text);
    std::string bytes = fromWide(codePage, wide);
    // A character the code page lacks comes out as its default character or a look-alike ("e"
    // for "é"), which reads back as something else.
    if (toWide(codePage, bytes) != wide)
        return std::nullopt;
    return bytes;
}

std::string fromSystemCodePage(std::string_view bytes) { return codePageToUtf8(CP_ACP, bytes); }

std::optional<std::string> toSystemCodePage(std::string_view text) { return utf8ToCodePage(CP_ACP, text); }

} // namespace wendimore
