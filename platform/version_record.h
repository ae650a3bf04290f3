// SPDX-License-Identifier: MIT
#pragma once
// The file version that the system itself records in an executable: Windows' version resource.
// Executables elsewhere carry no such record, and the program stamps its version as text instead
// (desktop/file_version).
#include <array>
#include <optional>
#include <string>

namespace wendimore {

// Whether the system keeps file versions in a record of its own inside executables.
bool systemRecordsFileVersions();

// The file version recorded in the file at `path` (UTF-8) as its four 16-bit parts, most
// significant first; nothing when the file carries none, cannot be read, or the system keeps no
// such records.
std::optional<std::array<unsigned, 4>> recordedFileVersion(const std::string &path);

} // namespace wendimore
