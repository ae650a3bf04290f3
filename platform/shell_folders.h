// SPDX-License-Identifier: MIT
#pragma once
// The user's shell folders and the program's shortcut in them: a freedesktop desktop entry on
// POSIX desktops, a shell link on Windows.
#include <QString>

namespace wendimore {

// Shell folder ids, numbered as the Windows shell numbers them.
constexpr int kFolderDesktop = 0;
constexpr int kFolderPrograms = 2;
constexpr int kFolderStartup = 7;

// "Wendimore.desktop" where shortcuts are desktop entries, "Wendimore.Lnk" where they are shell links.
QString shortcutFileName();

// The folder's path ending in '/', or an empty string for an id this program does not use.
// Linux: the XDG desktop folder (user-dirs.dirs, else ~/Desktop), $XDG_DATA_HOME/applications,
// $XDG_CONFIG_HOME/autostart.
QString GetSpecialFolderPath(int folderId);

// Writes (or overwrites) the shortcut at shortcutPath pointing to exePath, as one whole file.
// Creates the folder when it is missing. executable marks a desktop entry as one a file manager
// may start. Returns whether the shortcut is in place.
bool writeShortcut(const QString &shortcutPath, const QString &exePath, bool executable);

// Moves the file into the trash; true when it is gone from its folder.
bool DeleteToRecycleBin(const QString &path);

} // namespace wendimore
