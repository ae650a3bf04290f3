// SPDX-License-Identifier: MIT
// The parts of the file operations that are the same on every system.
#include "platform/files.h"

#include "platform/files_common.h"
#include "base/text_case.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wendimore {

namespace {

// The characters a wildcard counts: the code points of UTF-8 text, else the bytes one by one.
// A byte of such text becomes a lone surrogate, which no UTF-8 text decodes to, so it never
// equals a real character.
std::u32string charactersOf(std::string_view text)
{
    std::u32string chars;
    if (isValidUtf8(text)) {
        while (!text.empty()) {
            const Utf8Char c = *decodeUtf8(text);
            chars += c.code;
            text.remove_prefix(c.length);
        }
    } else {
        for (const unsigned char byte : text)
            chars += byte < 0x80 ? char32_t(byte) : char32_t(0xDC00 + byte);
    }
    return chars;
}

} // namespace

// "." + the target's name (cut to 200 bytes) + "." + pid + "-" + counter + ".tmp".
std::string tempPrefix(const std::string &real)
{
    const auto slash = real.find_last_of('/');
    // Shortened so that a name near the system's limit still leaves room for the suffix.
    const std::string_view name
        = slash == std::string::npos ? std::string_view(real) : std::string_view(real).substr(slash + 1);
    std::string prefix(".");
    prefix.append(name.substr(0, 200)).append(".");
    return prefix;
}

long tempOwner(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - suffix.size()) != suffix)
        return 0;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto dash = middle.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || dash + 1 == middle.size())
        return 0;
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1)))
        return 0;
    return std::stol(std::string(middle.substr(0, dash)));
}

std::optional<std::string> copyByReading(const std::string &from, const std::string &to)
{
    FileRead source = readWholeFile(from);
    if (source.missing)
        return systemReason(ENOENT);
    if (source.error)
        return source.error;
    return writeFileAtomically(to, source.bytes);
}

std::string systemReason(int error) { return std::strerror(error); }

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    const std::u32string n = charactersOf(foldCase(name));
    const std::u32string p = charactersOf(foldCase(pattern));
    // Iterative wildcard match with one backtrack point for the last "*".
    size_t ni = 0, pi = 0, starP = std::u32string::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
            ++ni;
            ++pi;
        } else if (pi < p.size() && p[pi] == U'*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*')
        ++pi;
    return pi == p.size();
}

} // namespace wendimore
