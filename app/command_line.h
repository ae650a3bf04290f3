// SPDX-License-Identifier: MIT
#pragma once
// The command line: --help and --version, Qt's own options, and the choice of the X11 platform
// under a Wayland session.
#include <QString>
#include <QStringList>

namespace wendimore {

struct CommandLine {
    enum Action {
        Run,
        Help,
        HelpAll,
        Version,
        Usage
    };
    Action action = Run;
    QString error; // for Usage: what was wrong
};

// Reads the arguments as given to main (the program's name first), before Qt has taken its own
// options out, so that --help works without a display. Qt's options are accepted and left to Qt.
CommandLine parseCommandLine(const QStringList &arguments);

// The text printed for Help (and, after the error, for Usage): what the program is, where its
// settings live, the options. Needs a QCoreApplication.
QString commandLineHelp();
// Prints the help with Qt's own options and ends the program with status 0, as Qt does for
// --help-all. Needs a QCoreApplication.
[[noreturn]] void showHelpWithQtOptions();
QString versionText();

// Moving a frameless window, keep-above and the window shape need X11: under a Wayland session the
// program runs through XWayland, unless the user chose a platform (QT_QPA_PLATFORM or -platform).
// Returns the platform to ask Qt for, or an empty string to leave the choice to Qt.
QString platformToRequest(const QStringList &arguments, const QString &qpaPlatform, const QString &waylandDisplay,
                          const QString &sessionType);

// True when every platform Qt may load needs a display server that nothing names: neither
// DISPLAY, WAYLAND_DISPLAY nor Qt's -display option. The platforms are the one given with
// -platform, else the one platformToRequest asked for (requestedPlatform), else QT_QPA_PLATFORM,
// else X11, Qt's default here; a list ("xcb;wayland") needs a display only if each of its
// entries does. Platforms such as offscreen or vnc need none.
bool displayMissing(const QStringList &arguments, const QString &requestedPlatform, const QString &qpaPlatform,
                    const QString &display, const QString &waylandDisplay);
// The one line printed, before the program ends with status 1, when displayMissing says so.
QString noDisplayMessage(const QString &programName);

} // namespace wendimore
