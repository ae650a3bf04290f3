#pragma once
// The two inputs every data location is derived from.
#include <string>

namespace wendimore {

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. Empty when no home folder can be found.
std::string configHome();

// The full path of the running executable.
std::string executablePath();

} // namespace wendimore
