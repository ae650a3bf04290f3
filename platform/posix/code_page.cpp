// SPDX-License-Identifier: MIT
#include "platform/code_page.h"

namespace wendimore {

std::string fromSystemCodePage(std::string_view bytes) { return std::string(bytes); }

// The bytes pass through unchecked in both directions, so this never returns nullopt.
std::optional<std::string> toSystemCodePage(std::string_view text) { return std::string(text); }

} // namespace wendimore
