// SPDX-License-Identifier: MIT
#pragma once
// The Windows shell's side of platform/shell.h: every request becomes one ShellExecuteW call (or
// ShellExecuteExW for the property sheet). Tests replace that call, the one that leaves the
// process, with a recorder.
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace wendimore {

struct ShellExecuteRequest {
    QString verb;       // "open", or "properties" (ShellExecuteExW, no error box of the shell's own)
    QString file;       // a program, an address, or a path in double quotes
    QString parameters; // empty: none

    bool operator==(const ShellExecuteRequest &) const = default;
};

// Returns whether the shell took the request. An empty function restores the system's call.
using ShellExecuteFunction = std::function<bool(const ShellExecuteRequest &)>;
void setShellExecute(ShellExecuteFunction replacement);

// The arguments as one command line that CommandLineToArgvW and the C runtime split back into
// exactly these arguments: what a space, a quote or a backslash in one of them can never change.
QString windowsCommandLine(const std::vector<std::string> &arguments);

} // namespace wendimore
