// SPDX-License-Identifier: MIT
#pragma once
// Where the settings store's files live, derived only from the per-user configuration folder
// (Home) and the running executable's path. Nothing here touches the disk.
#include "platform/paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace wendimore {

// Joins two path pieces: an empty piece gives the other; a rooted second piece (a leading
// separator, or on Windows a drive) stands alone; otherwise one separator goes between them.
std::string combinePath(std::string_view a, std::string_view b, PathStyle style = nativePathStyle());
// The folder part without a trailing separator (a root keeps its separator); "" for a bare name.
std::string extractFileDir(std::string_view path, PathStyle style = nativePathStyle());
std::string extractFileName(std::string_view path, PathStyle style = nativePathStyle());
// Replaces the text from the last "." of the file name on (or appends when there is none);
// an empty extension removes it.
std::string changeFileExt(std::string_view path, std::string_view extension, PathStyle style = nativePathStyle());

inline constexpr std::string_view kMakerFolder = "Parsenholt";
inline constexpr std::string_view kSamplePattern = "*.set";

struct DataLocations {
    std::string exeName;          // the executable's file name, with its extension
    std::string exeDir;           // the executable's folder, no trailing separator
    std::string perUserFolder;    // Home/Parsenholt/ExeBase
    std::string settingsFile;     // read at start-up, written at close
    std::string fallbackFile;     // written at close when the per-user folder cannot be made
    std::string defaultNamedFile; // the settings file with ".set"
    std::string sampleFolder;     // whose "*.set" files are the samples
    std::string resetSource;      // read by a reset; normally absent
    std::string dataFolder;       // an installed program's data: ExeDir/../share/wendimore
};

// The installed data folder for an executable in exeDir, with the ".." taken off the text of the
// path (the executable's path has its links resolved already).
std::string installedDataFolder(std::string_view exeDir, PathStyle style = nativePathStyle());

// Files that ship with the program are looked up beside the executable first (the build tree, a
// portable copy), then in the installed data folder.
std::vector<std::string> sampleFolders(const DataLocations &d);
std::vector<std::string> resetSources(const DataLocations &d, PathStyle style = nativePathStyle());

// Windows executables lose their extension to form ExeBase; on other systems an executable has
// no extension, so its whole name is ExeBase ("desk.clock" keeps its settings in the folder
// desk.clock as desk.ini). There the reset source, which would otherwise be the executable
// itself, is the executable's path with ".reset" appended.
DataLocations dataLocations(std::string_view home, std::string_view exePath, PathStyle style = nativePathStyle());
// From configHome() and executablePath().
DataLocations dataLocations();

// The per-user folder, derived afresh; creates nothing.
std::string GetAppHomePathName1(std::string_view home, std::string_view exePath);
std::string GetAppHomePathName1();
// The per-user settings file, derived afresh; creates nothing.
std::string GetAppIniFileName1(std::string_view home, std::string_view exePath);
std::string GetAppIniFileName1();

} // namespace wendimore
