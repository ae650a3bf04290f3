// SPDX-License-Identifier: MIT
#pragma once
// Shortcuts to the running program in the desktop folder, the menu of programs and the folder of
// programs started at log-in; the files themselves are written by platform/shell_folders.h.
#include "platform/desktop_entry.h"
#include "platform/shell.h"
#include "platform/shell_folders.h"
#include "ui/prompts.h"

#include <QString>

namespace wendimore {

// Labels used only inside messages.
inline const QString kLabelDesktop = QStringLiteral("デスクトップ");
inline const QString kLabelPrograms = QStringLiteral("スタートメニューのプログラム");
inline const QString kLabelStartup = QStringLiteral("スタートアップ");

// Shows the file selected in the file manager when it exists, else opens its folder.
void RevealInExplorer(const QString &path, Shell &sh = shell());

// Creates the shortcut in the folder, or when one is there asks whether to update, delete or keep
// it; reports the outcome and offers to open the folder.
void ManageShortcut(int folderId, const QString &folderLabel, const QString &exePath, Prompts &ask = prompts(),
                    Shell &sh = shell());

} // namespace wendimore
