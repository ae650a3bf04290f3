// SPDX-License-Identifier: MIT
#pragma once
// Conversions between UTF-8 and a Windows code page, the one of the system's in code_page.h.
#include <optional>
#include <string>
#include <string_view>

namespace wendimore {

// Bytes the code page does not define become what the system makes of them (U+FFFD, or the code
// page's default character).
std::string codePageToUtf8(unsigned codePage, std::string_view bytes);
// Nothing when the code page cannot hold every character: no look-alike stands in for one.
std::optional<std::string> utf8ToCodePage(unsigned codePage, std::string_view text);

} // namespace wendimore
