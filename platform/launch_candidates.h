// SPDX-License-Identifier: MIT
#pragma once
// How this system opens its date-and-time settings: the programs (or the settings page's address)
// to try, in order. The desktop's launchers start the first that is there.
#include <string>
#include <vector>

namespace wendimore {

struct LaunchCandidate {
    // A program looked up on PATH and started with an argument list, never through a command
    // interpreter; or, when `address` is set, an address handed to the shell as it stands (a page
    // of the system's settings), which is not looked up and ends the search.
    std::string program;
    std::vector<std::string> arguments;
    bool address = false;
};

// The date-and-time page of the system's settings application.
const std::vector<LaunchCandidate> &dateTimePageCandidates();
// The stand-alone date-and-time tool, the older way of setting the clock.
const std::vector<LaunchCandidate> &dateTimeToolCandidates();

} // namespace wendimore
