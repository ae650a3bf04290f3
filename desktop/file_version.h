// SPDX-License-Identifier: MIT
#pragma once
// The four-part file version of an executable. On Windows the system records it in the file's
// version resource, and it is read from there. Elsewhere the build stamps it into the executable as
// text, read back from the file's bytes: a NUL, "WendimoreFileVersion=", the version and a NUL.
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
