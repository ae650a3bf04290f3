#pragma once
// The two inputs every data location is derived from.
#include <string>

namespace wendimore {

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. Empty when no home folder can be found.
std::string configHome();

// The full path of the running executable.
std::string executablePath();

// Makes executablePath() report another path, so tests can keep the files that live beside the
// executable (samples, reset source, fallback settings) in a scratch folder. Empty undoes it.
void setExecutablePathOverride(const std::string &path);

} // namespace wendimore
