// SPDX-License-Identifier: MIT
#include "platform/console.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include <io.h>
#include <windows.h>

namespace wendimore {

namespace {

DWORD handleId(StandardStream stream) { return stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE; }

// A handle the program was given: a console, a pipe, a file or the NUL device.
bool leadsSomewhere(HANDLE handle)
{
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return false;
    SetLastError(NO_ERROR);
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

void reopenOnConsole(StandardStream stream)
{
    std::FILE *file = stream == StandardStream::Output ? stdout : stderr;
    if (!std::freopen("CONOUT$", "w", file))
        return;
    SetStdHandle(handleId(stream), reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

void writeAll(HANDLE handle, const char *bytes, DWORD size)
{
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes, size, &written, nullptr) || written == 0)
            return;
        bytes += written;
        size -= written;
    }
}

void writeConsole(HANDLE handle, const QString &text)
{
    const auto *units = reinterpret_cast<const wchar_t *>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        // Consoles take a limited piece per call.
        DWORD written = 0;
        const auto piece = DWORD(std::min<qsizetype>(left, 8192));
        if (!WriteConsoleW(handle, units, piece, &written, nullptr) || written == 0)
            return;
        units += written;
        left -= written;
    }
}

} // namespace

void connectStandardStreams()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    // A stream redirected into a pipe or a file stays where the user sent it. One that leads
    // nowhere, or into a console the program has not joined (it may be handed the prompt's), needs
    // the console of the program that started it; Qt, too, prints only once there is one.
    const auto redirected = [](HANDLE handle) {
        DWORD mode = 0;
        return leadsSomewhere(handle) && !GetConsoleMode(handle, &mode);
    };
    if ((redirected(output) && redirected(error)) || GetConsoleWindow() || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!leadsSomewhere(output))
        reopenOnConsole(StandardStream::Output);
    if (!leadsSomewhere(error))
        reopenOnConsole(StandardStream::Error);
}

void printText(StandardStream stream, const QString &text)
{
    connectStandardStreams();
    const HANDLE handle = GetStdHandle(handleId(stream));
    if (!leadsSomewhere(handle))
        return; // started without a console, as from Explorer: nobody would read it
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        writeConsole(handle, text);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    writeAll(handle, bytes.constData(), DWORD(bytes.size()));
}

} // namespace wendimore
