// SPDX-License-Identifier: MIT
#include "platform/data_locations.h"

#include "platform/paths.h"

#include "build_config.h"

#include <algorithm>

namespace wendimore {

namespace {

// Works out by text alone where the program keeps its settings, samples and installed data. The
// small path functions split and join strings under the rules of a given PathStyle, so Windows
// paths can be handled on another system. dataLocations builds on them in steps, each field
// feeding later ones: executable name, per-user folder, settings file, then the ".set" file. The
// GetApp functions run that whole derivation again and return one field.
bool isSeparator(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

char separator(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }

bool isRooted(std::string_view path, PathStyle style)
{
    if (path.empty())
        return false;
    if (isSeparator(path.front(), style))
        return true;
    // A drive counts as rooted even without a separator after it, so combinePath returns "C:notes"
    // alone.
    return style == PathStyle::Windows && path.size() >= 2 && path[1] == ':'
        && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Index just past the folder part: after the last separator (or a drive's ":").
size_t nameStart(std::string_view path, PathStyle style)
{
    // i is one past the character looked at, so the unsigned index stops at 0 without wrapping.
    for (size_t i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        if (isSeparator(c, style) || (style == PathStyle::Windows && c == ':'))
            return i;
    }
    return 0;
}

std::string withoutLastExtension(std::string_view name)
{
    const auto dot = name.find_last_of('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

} // namespace

std::string combinePath(std::string_view a, std::string_view b, PathStyle style)
{
    if (a.empty())
        return std::string(b);
    if (b.empty() || isRooted(b, style))
        return std::string(b.empty() ? a : b);
    std::string joined(a);
    // a is not empty here, so back() is valid; a root such as "/" gets no second separator.
    if (!isSeparator(joined.back(), style))
        joined += separator(style);
    joined += b;
    return joined;
}

std::string extractFileDir(std::string_view path, PathStyle style)
{
    // "/usr/bin/x" gives 9, cut to 8 for "/usr/bin"; "/x" gives 1 and stays "/"; "C:\x" gives 3
    // and keeps its separator, as "C:" alone would not mean the root.
    size_t end = nameStart(path, style);
    // Drop the separator itself unless it is the root's (or follows a drive).
    if (end > 1 && isSeparator(path[end - 1], style) && !(style == PathStyle::Windows && path[end - 2] == ':'))
        --end;
    return std::string(path.substr(0, end));
}

std::string extractFileName(std::string_view path, PathStyle style)
{
    return std::string(path.substr(nameStart(path, style)));
}

std::string changeFileExt(std::string_view path, std::string_view extension, PathStyle style)
{
    const size_t start = nameStart(path, style);
    const auto dot = path.find_last_of('.');
    // A dot before the name belongs to a folder: in "/opt/app.d/run" the dot is at 8 and the name
    // starts at 11, so the extension is appended.
    const size_t cut = (dot != std::string_view::npos && dot >= start) ? dot : path.size();
    std::string changed(path.substr(0, cut));
    changed += extension;
    return changed;
}

DataLocations dataLocations(std::string_view home, std::string_view exePath, PathStyle style)
{
    DataLocations d;
    d.exeName = extractFileName(exePath, style);
    d.exeDir = extractFileDir(exePath, style);
    const std::string exeBase = style == PathStyle::Windows ? withoutLastExtension(d.exeName) : d.exeName;

    d.perUserFolder = combinePath(combinePath(home, kMakerFolder, style), exeBase, style);
    // On Windows this is a second cut: "desk.clock.exe" gives the folder desk.clock and the file
    // desk.ini.
    const std::string iniBase = withoutLastExtension(extractFileName(d.perUserFolder, style));
    d.settingsFile = combinePath(d.perUserFolder, iniBase + ".ini", style);
    d.defaultNamedFile = changeFileExt(d.settingsFile, ".set", style);
    d.sampleFolder = d.exeDir;
    if (style == PathStyle::Windows) {
        d.fallbackFile = changeFileExt(exePath, ".ini", style);
        d.resetSource = changeFileExt(exePath, "", style);
    } else {
        // Appended, not replaced, since a dot here is part of the name: "desk.clock" gives
        // "desk.clock.ini".
        d.fallbackFile = std::string(exePath) + ".ini";
        d.resetSource = std::string(exePath) + ".reset";
    }
    d.dataFolder = installedDataFolder(d.exeDir, style);
    return d;
}

std::string installedDataFolder(std::string_view exeDir, PathStyle style)
{
    std::string folder(exeDir);
    std::string_view rest = WENDIMORE_DATA_FROM_BIN;
    // Each ".." takes one folder off: "/usr/bin" with "../share/wendimore" becomes "/usr" and
    // "share/wendimore". A root stays as it is. The min covers a final "..", which has only two
    // characters to remove.
    while (rest == ".." || rest.substr(0, 3) == "../") {
        folder = extractFileDir(folder, style);
        rest.remove_prefix(std::min<size_t>(rest.size(), 3));
    }
    if (style == PathStyle::Windows) {
        std::string native(rest);
        for (char &c : native)
            if (c == '/')
                c = '\\';
        return combinePath(folder, native, style);
    }
    // A rooted rest replaces the folder altogether.
    return combinePath(folder, rest, style);
}

std::vector<std::string> sampleFolders(const DataLocations &d) { return {d.sampleFolder, d.dataFolder}; }

std::vector<std::string> resetSources(const DataLocations &d, PathStyle style)
{
    // style must be the one d was built with, or the file name may be split off at the wrong
    // place.
    return {d.resetSource, combinePath(d.dataFolder, extractFileName(d.resetSource, style), style)};
}

DataLocations dataLocations() { return dataLocations(configHome(), executablePath()); }

std::string GetAppHomePathName1(std::string_view home, std::string_view exePath)
{
    return dataLocations(home, exePath).perUserFolder;
}

std::string GetAppHomePathName1() { return dataLocations().perUserFolder; }

std::string GetAppIniFileName1(std::string_view home, std::string_view exePath)
{
    return dataLocations(home, exePath).settingsFile;
}

std::string GetAppIniFileName1() { return dataLocations().settingsFile; }

} // namespace wendimore
