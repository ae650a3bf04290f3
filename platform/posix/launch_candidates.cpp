// SPDX-License-Identifier: MIT
// The desktops' settings applications and tools, each started with an argument list.
#include "platform/launch_candidates.h"

namespace wendimore {

const std::vector<LaunchCandidate> &dateTimePageCandidates()
{
    // One per desktop's settings application; each opens straight on its date-and-time page.
    static const std::vector<LaunchCandidate> candidates = {
        {"gnome-control-center", {"datetime"}},  // GNOME
        {"systemsettings", {"kcm_clock"}},       // KDE Plasma
        {"cinnamon-settings", {"calendar"}},     // Cinnamon
        {"budgie-control-center", {"datetime"}}, // Budgie
    };
    return candidates;
}

const std::vector<LaunchCandidate> &dateTimeToolCandidates()
{
    // Tools that show only the date-and-time settings, without the settings application around them.
    static const std::vector<LaunchCandidate> candidates = {
        {"time-admin", {}},           // GNOME system tools
        {"mate-time-admin", {}},      // MATE
        {"lxqt-admin-time", {}},      // LXQt
        {"kcmshell6", {"kcm_clock"}}, // KDE Plasma 6: one module on its own
        {"kcmshell5", {"kcm_clock"}}, // KDE Plasma 5
    };
    return candidates;
}

} // namespace wendimore
