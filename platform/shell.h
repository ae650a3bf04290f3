// SPDX-License-Identifier: MIT
#pragma once
// Every request that leaves the process: a browser, a file manager, a system settings page,
// another program. Tests install a recorder in place of the real shell. The real one is the
// desktop's handlers, QProcess and the freedesktop file manager on POSIX (shell_posix.cpp), and
// the Windows shell's ShellExecuteW and ShellExecuteExW on Windows (shell_win32.cpp).
#include <string>
#include <vector>

namespace wendimore {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a URL (or a local file given as a file: URL) with the user's preferred application.
    // Windows: a local file or folder goes to the shell as its path in double quotes.
    virtual bool openUrl(const std::string &url) = 0;
    // Starts a program with an argument list, never through a shell; returns whether it started.
    virtual bool startDetached(const std::string &program, const std::vector<std::string> &arguments) = 0;
    // Whether a program of that name is found on PATH.
    virtual bool programExists(const std::string &program) = 0;
    // The file selected in the file manager, and its property sheet: returns whether the request
    // was taken. POSIX: org.freedesktop.FileManager1 over D-Bus. Windows: explorer.exe with
    // "/select," and the quoted path, and the shell's verb "properties".
    virtual bool showItems(const std::string &path) = 0;
    virtual bool showItemProperties(const std::string &path) = 0;
};

Shell &shell();
void setShell(Shell *replacement); // nullptr restores the real shell
Shell &systemShell();              // the real shell, whatever replaces it

} // namespace wendimore
