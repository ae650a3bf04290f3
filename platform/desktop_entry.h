// SPDX-License-Identifier: MIT
#pragma once
// The text of freedesktop desktop entries and of the user-dirs.dirs file; text only, no files.
#include <QString>

namespace wendimore {

// The folder named XDG_DESKTOP_DIR in the text of a user-dirs.dirs file, or an empty string when the
// file does not name one. "$HOME" at the start of the value is replaced by homePath.
QString desktopFolderFromUserDirs(const QString &userDirsText, const QString &homePath);

// A value for a desktop entry: backslash, newline, tab and carriage return escaped, so no value
// can end its line and start another key.
QString escapedString(const QString &text);
// The Exec value that starts exactly the program at exePath, quoted and escaped for a desktop entry.
QString desktopEntryExec(const QString &exePath);
// The whole desktop entry that starts the program at exePath.
QString desktopEntryText(const QString &exePath);

} // namespace wendimore
