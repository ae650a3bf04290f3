/*
 * Checks UTF-8 and compares text without regard to case. Pure ASCII and invalid UTF-8 have only A
 * to Z lowered, byte by byte, while other valid text goes through Qt's case folding.
 * sameIgnoringCase avoids making copies when both sides are ASCII, and otherwise compares the
 * folded strings.
 */
#include "platform/text_case.h"

#include <QString>

namespace wendimore {

namespace {

bool isAscii(std::string_view text)
{
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

char asciiFold(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        char32_t code;
        // C0 and C1 could only begin overlong forms of ASCII, so they are refused as lead bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // A lead byte C3 at the very end leaves 1 byte with extra 1, and fails before the loop
        // reads past the end.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // For C3 A9, code 0x03 shifted by six, with 0x29 added, gives 0xE9.
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

std::string foldCase(std::string_view text)
{
    if (isAscii(text) || !isValidUtf8(text)) {
        std::string folded(text);
        for (char &c : folded)
            c = asciiFold(c);
        return folded;
    }
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toCaseFolded().toStdString();
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (asciiFold(a[i]) != asciiFold(b[i]))
                return false;
        return true;
    }
    return foldCase(a) == foldCase(b);
}

} // namespace wendimore
