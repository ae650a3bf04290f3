// SPDX-License-Identifier: MIT
#include "platform/paths.h"

namespace wendimore {

namespace {

std::string &executablePathOverride()
{
    // Built on the first call, so an override set during another file's static initialisation
    // still finds a constructed string.
    static std::string path;
    return path;
}

std::string &configHomeOverride()
{
    static std::string path;
    return path;
}

} // namespace

void setConfigHomeOverride(const std::string &path) { configHomeOverride() = path; }

std::string configHome()
{
    // An empty override counts as none, so setting "" brings back the system's folder on the next
    // call; nothing is cached.
    if (!configHomeOverride().empty())
        return configHomeOverride();
    return systemConfigHome();
}

void setExecutablePathOverride(const std::string &path) { executablePathOverride() = path; }

std::string executablePath()
{
    if (!executablePathOverride().empty())
        return executablePathOverride();
    return systemExecutablePath();
}

} // namespace wendimore
