// SPDX-License-Identifier: MIT
#include "base/text_case.h"

#include <QString>

namespace wendimore {

namespace {

// Folds and compares text by case, taking a byte-wise route for ASCII and Unicode folding through
// QString for the rest. The decoder checks a whole string one character at a time, and a single
// malformed sequence sends all of it to the ASCII-only fold, because converting it to QString
// would replace the bad bytes.
bool isAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

char asciiFold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

} // namespace

std::optional<Utf8Char> decodeUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80)
        return Utf8Char{c, 1};
    std::size_t extra;
    char32_t code;
    // C0 and C1 could only begin overlong forms of ASCII, and 80 to BF are continuation bytes, so
    // two-byte leads start at C2.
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
        return std::nullopt;
    }
    if (text.size() <= extra)
        return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte appends six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF
        || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Utf8Char{code, extra + 1};
}

bool isValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const auto c = decodeUtf8(text);
        if (!c)
            return false;
        text.remove_prefix(c->length);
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
    // One ASCII side is not enough for the short route: the Kelvin sign U+212A folds to a plain k.
    return foldCase(a) == foldCase(b);
}

} // namespace wendimore
