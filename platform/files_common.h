// SPDX-License-Identifier: MIT
#pragma once
// What the systems' file code shares: the names of a save's temporary files, the copy by reading.
#include <optional>
#include <string>
#include <string_view>

namespace wendimore {

// The start of every temporary name for the target at `real` (a path with '/' separators).
std::string tempPrefix(const std::string &real);
// The process id in one of our temporary names for `prefix`, or 0 for any other name.
long tempOwner(std::string_view name, std::string_view prefix);

// The last step of copyFileReplacing: reads the whole source and saves it over the target.
std::optional<std::string> copyByReading(const std::string &from, const std::string &to);

} // namespace wendimore
