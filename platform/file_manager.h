// SPDX-License-Identifier: MIT
#pragma once
// The system's file manager: the real shell's way to show a file. Returns whether the request was
// taken; nothing waits for the window.
#include <string>

namespace wendimore {

// Opens the file's folder with the file selected.
bool fileManagerShowItem(const std::string &path);
// Opens the file's properties dialog.
bool fileManagerShowProperties(const std::string &path);

} // namespace wendimore
