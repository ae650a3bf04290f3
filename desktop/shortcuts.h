#pragma once
// Shortcuts to the running program in the desktop folder, the menu of programs and the folder of
// programs started at log-in. On Linux a shortcut is a freedesktop desktop entry; on Windows a
// shell link.
#include "platform/shell.h"
#include "ui/prompts.h"

#include <QString>

namespace wendimore {

// Shell folder ids, numbered as the Windows shell numbers them.
constexpr int kFolderDesktop = 0;
constexpr int kFolderPrograms = 2;
constexpr int kFolderStartup = 7;

// Labels used only inside messages.
inline const QString kLabelDesktop = QStringLiteral("デスクトップ");
inline const QString kLabelPrograms = QStringLiteral("スタートメニューのプログラム");
inline const QString kLabelStartup = QStringLiteral("スタートアップ");

// "Wendimore.desktop" where shortcuts are desktop entries, "Wendimore.Lnk" where they are shell links.
QString shortcutFileName();

// The folder's path ending in '/', or an empty string for an id this program does not use.
// Linux: the XDG desktop folder (user-dirs.dirs, else ~/Desktop), $XDG_DATA_HOME/applications,
// $XDG_CONFIG_HOME/autostart.
QString GetSpecialFolderPath(int folderId);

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

// Writes (or overwrites) the shortcut at shortcutPath pointing to exePath, as one whole file.
// Creates the folder when it is missing. Returns whether the shortcut is in place.
bool writeShortcut(const QString &shortcutPath, const QString &exePath, bool executable);

// Moves the file into the trash; true when it is gone from its folder.
bool DeleteToRecycleBin(const QString &path);

// Shows the file selected in the file manager when it exists, else opens its folder.
void RevealInExplorer(const QString &path, Shell &sh = shell());

// Creates the shortcut in the folder, or when one is there asks whether to update, delete or keep
// it; reports the outcome and offers to open the folder.
void ManageShortcut(int folderId, const QString &folderLabel, const QString &exePath,
                    Prompts &ask = prompts(), Shell &sh = shell());

} // namespace wendimore
