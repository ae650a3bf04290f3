// SPDX-License-Identifier: MIT
#include "platform/version_record.h"

namespace wendimore {

// Answers for systems without version records: support is denied and every path yields nothing.
bool systemRecordsFileVersions() { return false; }

std::optional<std::array<unsigned, 4>> recordedFileVersion(const std::string &) { return std::nullopt; }

} // namespace wendimore
