// SPDX-License-Identifier: MIT
#include "platform/paths.h"

#include <QCoreApplication>

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace wendimore {

// Answers where things live on a POSIX system. The configuration folder comes from the
// environment, then the user database; the program's own path comes from the kernel, then Qt. Both
// lookups return an empty string when every source fails.
PathStyle nativePathStyle() { return PathStyle::Posix; }

const char *helpPageExtension() { return ".html"; }

std::string systemConfigHome()
{
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored, as the XDG rules ask: "conf" falls through to HOME.
    if (xdg && xdg[0] == '/')
        return xdg;
    std::string home;
    if (const char *h = std::getenv("HOME"); h && h[0] != '\0')
        home = h;
    else if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    if (home.empty())
        return {};
    // "/home/u" and "/home/u/" both end up as "/home/u/.config".
    if (home.back() != '/')
        home += '/';
    return home + ".config";
}

std::string systemExecutablePath()
{
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the string below is built from the length n.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        std::string path(buffer, size_t(n));
        // A running program whose file was replaced (an update) keeps its old name.
        const std::string deleted = " (deleted)";
        // "/opt/w (deleted)" becomes "/opt/w".
        if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
            path.resize(path.size() - deleted.size());
        return path;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdString();
    return {};
}

} // namespace wendimore
