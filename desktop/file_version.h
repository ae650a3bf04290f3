// SPDX-License-Identifier: MIT
#pragma once
// The four-part file version that the build stamps into the executable, and reading it back from a
// file: the stamp is a NUL, "WendimoreFileVersion=", the version and a NUL, somewhere in the file.
#include <QString>

namespace wendimore {

// The version stamped into this build, e.g. "1.1.0.0".
QString builtFileVersion();

// The file version of fileName as "%d.%d.%d.%d", or an empty string when the file carries none
// (or cannot be read).
QString GetFileVersionText(const QString &fileName);

// The same, from the bytes of a file.
QString fileVersionFromBytes(const char *data, qsizetype size);

} // namespace wendimore
