// SPDX-License-Identifier: MIT
#pragma once
// Comparing names without regard to case. Text that is valid UTF-8 is folded by Unicode's
// simple case folding; other bytes (a settings file in a legacy code page, a file name) fold
// only their ASCII letters and otherwise stay as they are.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wendimore {

// The character that a well-formed UTF-8 sequence at the start of `text` encodes, and the
// sequence's length in bytes; nothing for empty text, a stray or overlong byte, a surrogate or a
// value past U+10FFFF.
struct Utf8Char {
    char32_t code;
    std::size_t length;
};
std::optional<Utf8Char> decodeUtf8(std::string_view text);

bool isValidUtf8(std::string_view text);
std::string foldCase(std::string_view text);
bool sameIgnoringCase(std::string_view a, std::string_view b);

} // namespace wendimore
