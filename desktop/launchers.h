// SPDX-License-Identifier: MIT
#pragma once
// Requests handed to the desktop that return at once: the date-and-time settings, the maker's web
// pages, the help file and the executable's properties.
#include "platform/launch_candidates.h"
#include "platform/shell.h"
#include "ui/prompts.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wendimore {

// Starts the first candidate that is installed (an address is handed to the shell when its turn
// comes); returns whether one was taken. When none was, a notice headed by `failure` says which
// programs were looked for, or which program or address failed.
bool launchFirstInstalled(const std::vector<LaunchCandidate> &candidates, const QString &failure,
                          Prompts &ask = prompts(), Shell &sh = shell());

// Each tells the user when nothing could be started.
bool openDateTimeSettings(Prompts &ask = prompts(), Shell &sh = shell());
bool openDateTimeTool(Prompts &ask = prompts(), Shell &sh = shell());
bool openDonationPage(Prompts &ask = prompts(), Shell &sh = shell());
bool openHomePage(Prompts &ask = prompts(), Shell &sh = shell());

// ".html" where help is a web page, ".chm" on Windows.
QString helpFileExtension();
// The executable's file name without folder and without its last extension; a leading dot
// belongs to the name. The About box shows it and the help file bears it.
QString exeBaseName(const QString &exePath);
// The help file's name: the executable's file name with its last extension replaced.
QString helpFileName(const QString &exePath);
// The help file nearest to the executable: beside it, then in each folder above it up to the root,
// then in the installed data folder. Folders are taken from the text of the path alone; links and
// relative parts are not resolved.
std::optional<QString> findHelpFile(const QString &exePath, const std::function<bool(const QString &)> &isFile);

// Opens the help file found from exePath, or tells that there is none or that nothing could open it.
void showHelp(const QString &exePath, Prompts &ask = prompts(), Shell &sh = shell());

// Shows the file's property sheet in the file manager; returns whether the request was taken, and
// tells the user when no file manager took it.
bool ShowFileProperties(const QString &fileName, Prompts &ask = prompts(), Shell &sh = shell());

} // namespace wendimore
