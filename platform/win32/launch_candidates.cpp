// SPDX-License-Identifier: MIT
// The Settings app's date-and-time page and the Control Panel's date-and-time applet.
#include "platform/launch_candidates.h"

namespace wendimore {

const std::vector<LaunchCandidate> &dateTimePageCandidates()
{
    // The shell opens the Settings app on the page its address names.
    static const std::vector<LaunchCandidate> candidates = {{"ms-settings:dateandtime", {}, true}};
    return candidates;
}

const std::vector<LaunchCandidate> &dateTimeToolCandidates()
{
    // rundll32 hands the rest of its command line, "timedate.cpl", to Control_RunDLL, which runs
    // that applet; the arguments are joined with one space, as the applet runner expects them.
    static const std::vector<LaunchCandidate> candidates
        = {{"rundll32.exe", {"shell32.dll,Control_RunDLL", "timedate.cpl"}}};
    return candidates;
}

} // namespace wendimore
