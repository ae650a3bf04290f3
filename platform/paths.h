// SPDX-License-Identifier: MIT
#pragma once
// The two inputs every data location is derived from, and the conventions of the system's paths.
#include <string>

namespace wendimore {

// How paths are spelled: '/' only, or '\\' and '/' with drive letters.
enum class PathStyle {
    Posix,
    Windows
};
// The style of the system the program runs on.
PathStyle nativePathStyle();

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config (on Windows the roaming application data folder). Empty when no home folder can be found.
std::string configHome();

// Makes configHome() report another folder, so tests keep their settings in a scratch folder also
// where the system's folder comes from the shell rather than the environment. Empty undoes it.
void setConfigHomeOverride(const std::string &path);

// The per-user configuration folder as the system reports it; configHome() without the override.
std::string systemConfigHome();

// The full path of the running executable.
std::string executablePath();

// Makes executablePath() report another path, so tests can keep the files that live beside the
// executable (samples, reset source, fallback settings) in a scratch folder. Empty undoes it.
void setExecutablePathOverride(const std::string &path);

// The extension of the help page that ships beside the executable: ".html", or ".chm" on Windows.
const char *helpPageExtension();

// The running executable as the system reports it; executablePath() without the override.
std::string systemExecutablePath();

} // namespace wendimore
