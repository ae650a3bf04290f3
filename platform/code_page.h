// SPDX-License-Identifier: MIT
#pragma once
// The system's code page, in which text files without a byte-order mark are read and written: on
// Windows the ANSI code page (whatever it is, UTF-8 included), as the system's own profile
// functions and editors read such a file; elsewhere UTF-8, whose bytes are kept as they are.
// Inside the program text is UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace wendimore {

std::string fromSystemCodePage(std::string_view bytes);
// Nothing when the code page cannot hold every character of the text.
std::optional<std::string> toSystemCodePage(std::string_view text);

} // namespace wendimore
