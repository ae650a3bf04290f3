#pragma once
// Comparing names without regard to case. Text that is valid UTF-8 is folded by Unicode's
// simple case folding; other bytes (a settings file in a legacy code page, a file name) fold
// only their ASCII letters and otherwise stay as they are.
#include <string>
#include <string_view>

namespace wendimore {

bool isValidUtf8(std::string_view text);
std::string foldCase(std::string_view text);
bool sameIgnoringCase(std::string_view a, std::string_view b);

} // namespace wendimore
