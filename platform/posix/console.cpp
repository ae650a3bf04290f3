// SPDX-License-Identifier: MIT
#include "platform/console.h"

#include <QString>

#include <cstdio>

namespace wendimore {

void printText(StandardStream stream, const QString &text)
{
    std::FILE *file = stream == StandardStream::Output ? stdout : stderr;
    // The temporary byte array lives until fputs returns; output stops at an embedded null
    // character.
    std::fputs(text.toLocal8Bit().constData(), file);
    // Pushes buffered text out now, even without a newline.
    std::fflush(file);
}

void connectStandardStreams() {}

} // namespace wendimore
