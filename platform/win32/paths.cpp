// SPDX-License-Identifier: MIT
#include "platform/paths.h"

#include <QString>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <shlobj.h>

namespace wendimore {

namespace {

// Paths travel as UTF-8 inside the program.
std::string utf8(const wchar_t *text) { return QString::fromWCharArray(text).toStdString(); }

} // namespace

PathStyle nativePathStyle() { return PathStyle::Windows; }

const char *helpPageExtension() { return ".chm"; }

std::string systemConfigHome()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer)))
        return {};
    return utf8(buffer);
}

std::string systemExecutablePath()
{
    // Long paths need more than MAX_PATH; the buffer grows until the whole name fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return utf8(buffer.c_str());
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace wendimore
