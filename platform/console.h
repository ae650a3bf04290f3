// SPDX-License-Identifier: MIT
#pragma once
// Text for the user who started the program from a shell: --help, --version, mistakes on the
// command line, a save that failed at a termination request.
class QString;

namespace wendimore {

enum class StandardStream {
    Output,
    Error
};

// Writes the text whole to the standard output or error. On Windows the program is a GUI
// program, which the system gives no console: where the stream leads nowhere, the console of the
// program that started it (a command prompt) is used, if there is one. A console gets the text as
// UTF-16, so every character shows whatever the code page; a pipe or a file gets UTF-8. Elsewhere
// the text goes out in the locale's encoding.
void printText(StandardStream stream, const QString &text);

// Makes the C library's stdout and stderr reach that console too, for text that Qt prints itself
// (--help-all).
void connectStandardStreams();

} // namespace wendimore
