// SPDX-License-Identifier: MIT
#pragma once
// Every request that leaves the process: a browser, a file manager, a system settings page,
// another program. Tests install a recorder in place of the real shell.
#include <string>
#include <vector>

namespace wendimore {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a URL (or a local file given as a file: URL) with the user's preferred application.
    virtual bool openUrl(const std::string &url) = 0;
    // Starts a program with an argument list, never through a shell; returns whether it started.
    virtual bool startDetached(const std::string &program, const std::vector<std::string> &arguments) = 0;
    // Whether a program of that name is found on PATH.
    virtual bool programExists(const std::string &program) = 0;
    // File manager over D-Bus (org.freedesktop.FileManager1): returns whether the call was accepted.
    virtual bool showItems(const std::string &path) = 0;
    virtual bool showItemProperties(const std::string &path) = 0;
};

Shell &shell();
void setShell(Shell *replacement); // nullptr restores the real shell

} // namespace wendimore
