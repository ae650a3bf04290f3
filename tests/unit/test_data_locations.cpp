// SPDX-License-Identifier: MIT
#include "platform/data_locations.h"

#include "platform/paths.h"

#include <gtest/gtest.h>

using namespace wendimore;

// Tests the path helpers and the locations that dataLocations derives from a home folder and an
// executable path. The path style is an argument, so Windows and Posix rules are both checked on
// either system. The tables start with single joins and splits, go on to whole sets of locations,
// and then cover what renaming or moving the program changes and in which order shipped files are
// looked for. The last test ties the named functions, which use the native style, to the same
// results.
TEST(CombinePath, JoinsPiecesByTheRulesOfEachSystem)
{
    const struct {
        PathStyle style;
        const char *a, *b, *joined;
    } cases[] = {
        {PathStyle::Posix, "", "b", "b"},
        {PathStyle::Posix, "a", "", "a"},
        {PathStyle::Posix, "a", "b", "a/b"},
        {PathStyle::Posix, "a/", "b", "a/b"},
        {PathStyle::Posix, "a", "/b", "/b"},
        {PathStyle::Posix, "/", "b", "/b"},
        {PathStyle::Posix, "a\\", "b", "a\\/b"}, // a backslash is an ordinary character here
        {PathStyle::Windows, "C:\\Users\\me", "b", "C:\\Users\\me\\b"},
        {PathStyle::Windows, "C:\\Users\\me\\", "b", "C:\\Users\\me\\b"},
        {PathStyle::Windows, "C:\\Users\\me/", "b", "C:\\Users\\me/b"},
        {PathStyle::Windows, "a", "\\b", "\\b"},
        {PathStyle::Windows, "a", "D:\\b", "D:\\b"},
        {PathStyle::Windows, "a", "d:b", "d:b"},
        {PathStyle::Windows, "", "b", "b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        // A separator is added only if the first piece does not end in one; on Windows either
        // slash counts. A second piece that starts with a separator, or on Windows with a drive
        // such as d:, replaces the first piece altogether.
        EXPECT_EQ(combinePath(c.a, c.b, c.style), c.joined);
    }
}

TEST(PathPieces, FolderNameAndExtension)
{
    EXPECT_EQ(extractFileDir("/opt/w/wendimore", PathStyle::Posix), "/opt/w");
    EXPECT_EQ(extractFileDir("/wendimore", PathStyle::Posix), "/");
    EXPECT_EQ(extractFileDir("wendimore", PathStyle::Posix), "");
    EXPECT_EQ(extractFileDir("C:\\W\\Wendimore.exe", PathStyle::Windows), "C:\\W");
    EXPECT_EQ(extractFileDir("C:\\Wendimore.exe", PathStyle::Windows), "C:\\");
    EXPECT_EQ(extractFileName("/opt/w.d/wendimore", PathStyle::Posix), "wendimore");
    // The dot in the folder w.d is not an extension. The file name has none, so .ini is appended.
    EXPECT_EQ(changeFileExt("/opt/w.d/wendimore", ".ini", PathStyle::Posix), "/opt/w.d/wendimore.ini");
    // Only the last extension is replaced, so desk.clock.ini keeps its .clock.
    EXPECT_EQ(changeFileExt("/a/desk.clock.ini", ".set", PathStyle::Posix), "/a/desk.clock.set");
    EXPECT_EQ(changeFileExt("C:\\W.d\\Wendimore.exe", "", PathStyle::Windows), "C:\\W.d\\Wendimore");
}

// One executable and the locations expected for it. The tables fill expected by position, so its
// values must stand in the order in which DataLocations declares its members.
struct LocationCase {
    const char *what;
    PathStyle style;
    const char *home, *exePath;
    DataLocations expected;
};

TEST(DataLocations, DerivesEveryLocationFromHomeAndTheExecutable)
{
    const LocationCase cases[] = {
        {"the program in its build folder",
         PathStyle::Posix,
         "/home/me/.config",
         "/src/build/wendimore",
         {"wendimore", "/src/build", "/home/me/.config/Parsenholt/wendimore",
          "/home/me/.config/Parsenholt/wendimore/wendimore.ini", "/src/build/wendimore.ini",
          "/home/me/.config/Parsenholt/wendimore/wendimore.set", "/src/build", "/src/build/wendimore.reset",
          "/src/share/wendimore"}},
        {"a dotted executable name loses its last extension once more for the file",
         PathStyle::Posix,
         "/h",
         "/opt/desk.clock",
         {"desk.clock", "/opt", "/h/Parsenholt/desk.clock", "/h/Parsenholt/desk.clock/desk.ini", "/opt/desk.clock.ini",
          "/h/Parsenholt/desk.clock/desk.set", "/opt", "/opt/desk.clock.reset", "/share/wendimore"}},
        {"Windows, the usual name",
         PathStyle::Windows,
         "C:\\Users\\me\\AppData\\Roaming",
         "C:\\W\\Wendimore.exe",
         {"Wendimore.exe", "C:\\W", "C:\\Users\\me\\AppData\\Roaming\\Parsenholt\\Wendimore",
          "C:\\Users\\me\\AppData\\Roaming\\Parsenholt\\Wendimore\\Wendimore.ini", "C:\\W\\Wendimore.ini",
          "C:\\Users\\me\\AppData\\Roaming\\Parsenholt\\Wendimore\\Wendimore.set", "C:\\W", "C:\\W\\Wendimore",
          "C:\\share\\wendimore"}},
        {"Windows, a dotted name",
         PathStyle::Windows,
         "H:",
         "C:\\W\\desk.clock.exe",
         {"desk.clock.exe", "C:\\W", "H:\\Parsenholt\\desk.clock", "H:\\Parsenholt\\desk.clock\\desk.ini",
          "C:\\W\\desk.clock.ini", "H:\\Parsenholt\\desk.clock\\desk.set", "C:\\W", "C:\\W\\desk.clock",
          "C:\\share\\wendimore"}},
        {"no home folder: relative to the current folder",
         PathStyle::Posix,
         "",
         "/usr/bin/wendimore",
         {"wendimore", "/usr/bin", "Parsenholt/wendimore", "Parsenholt/wendimore/wendimore.ini",
          "/usr/bin/wendimore.ini", "Parsenholt/wendimore/wendimore.set", "/usr/bin", "/usr/bin/wendimore.reset",
          "/usr/share/wendimore"}},
        {"home with a trailing separator",
         PathStyle::Posix,
         "/h/",
         "/b/wendimore",
         {"wendimore", "/b", "/h/Parsenholt/wendimore", "/h/Parsenholt/wendimore/wendimore.ini", "/b/wendimore.ini",
          "/h/Parsenholt/wendimore/wendimore.set", "/b", "/b/wendimore.reset", "/share/wendimore"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DataLocations d = dataLocations(c.home, c.exePath, c.style);
        EXPECT_EQ(d.exeName, c.expected.exeName);
        EXPECT_EQ(d.exeDir, c.expected.exeDir);
        // The folder is named after the executable. Windows drops the last extension first, so
        // desk.clock.exe gives desk.clock; Posix keeps the whole name.
        EXPECT_EQ(d.perUserFolder, c.expected.perUserFolder);
        // The file's name comes from the folder's name with its extension replaced, so the folder
        // desk.clock holds desk.ini.
        EXPECT_EQ(d.settingsFile, c.expected.settingsFile);
        // This file lies beside the executable. Posix appends .ini to the full name, giving
        // desk.clock.ini, while Windows puts it in place of .exe.
        EXPECT_EQ(d.fallbackFile, c.expected.fallbackFile);
        EXPECT_EQ(d.defaultNamedFile, c.expected.defaultNamedFile);
        EXPECT_EQ(d.sampleFolder, c.expected.sampleFolder);
        // Posix appends .reset to the executable's path; Windows only removes the extension, so
        // C:\W\Wendimore.exe gives C:\W\Wendimore.
        EXPECT_EQ(d.resetSource, c.expected.resetSource);
        // Found from the parent of the executable's folder: /usr/bin leads to /usr, then share.
        // Its last part is fixed and does not follow a renamed executable.
        EXPECT_EQ(d.dataFolder, c.expected.dataFolder);
    }
}

TEST(DataLocations, RenamingSelectsAnotherFolderWhileMovingKeepsIt)
{
    const auto original = dataLocations("/h", "/opt/a/wendimore", PathStyle::Posix);
    const auto renamed = dataLocations("/h", "/opt/a/tokei", PathStyle::Posix);
    const auto moved = dataLocations("/h", "/usr/local/bin/wendimore", PathStyle::Posix);

    EXPECT_NE(renamed.perUserFolder, original.perUserFolder);
    EXPECT_EQ(renamed.perUserFolder, "/h/Parsenholt/tokei");

    // The per-user folder depends on home and the executable's name, not on where the program
    // lies, so settings survive a move.
    EXPECT_EQ(moved.perUserFolder, original.perUserFolder);
    EXPECT_EQ(moved.settingsFile, original.settingsFile);
    // These three lie beside the executable and therefore move with it.
    EXPECT_NE(moved.fallbackFile, original.fallbackFile);
    EXPECT_NE(moved.sampleFolder, original.sampleFolder);
    EXPECT_NE(moved.resetSource, original.resetSource);
}

TEST(DataLocations, ShippedFilesBesideTheExecutableFirstThenInTheInstalledDataFolder)
{
    const struct {
        const char *what;
        PathStyle style;
        const char *exePath;
        std::vector<std::string> samples, resets;
    } cases[] = {
        {"installed",
         PathStyle::Posix,
         "/usr/bin/wendimore",
         {"/usr/bin", "/usr/share/wendimore"},
         {"/usr/bin/wendimore.reset", "/usr/share/wendimore/wendimore.reset"}},
        {"relocated tree, renamed program",
         PathStyle::Posix,
         "/home/me/apps/tokei/bin/tokei",
         {"/home/me/apps/tokei/bin", "/home/me/apps/tokei/share/wendimore"},
         {"/home/me/apps/tokei/bin/tokei.reset", "/home/me/apps/tokei/share/wendimore/tokei.reset"}},
        {"build tree",
         PathStyle::Posix,
         "/src/build/wendimore",
         {"/src/build", "/src/share/wendimore"},
         {"/src/build/wendimore.reset", "/src/share/wendimore/wendimore.reset"}},
        {"executable at the root",
         PathStyle::Posix,
         "/wendimore",
         {"/", "/share/wendimore"},
         {"/wendimore.reset", "/share/wendimore/wendimore.reset"}},
        {"Windows",
         PathStyle::Windows,
         "C:\\W\\bin\\Wendimore.exe",
         {"C:\\W\\bin", "C:\\W\\share\\wendimore"},
         {"C:\\W\\bin\\Wendimore", "C:\\W\\share\\wendimore\\Wendimore"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DataLocations d = dataLocations("/h", c.exePath, c.style);
        // The comparison includes the order: the executable's folder comes before the shared one.
        EXPECT_EQ(sampleFolders(d), c.samples);
        // Both entries have the same file name, taken from the executable. The renamed program
        // looks for tokei.reset even in the shared folder, whose own name stays.
        EXPECT_EQ(resetSources(d, c.style), c.resets);
    }
}

TEST(DataLocations, NamedOperationsAgreeWithTheTable)
{
    // The named functions take no path style, so the inputs and expected paths must suit the
    // system the test runs on.
    const bool windows = nativePathStyle() == PathStyle::Windows;
    const std::string home = windows ? "C:\\Users\\me\\AppData\\Roaming" : "/home/me/.config";
    const std::string exe = windows ? "C:\\src\\build\\wendimore.exe" : "/src/build/wendimore";
    const std::string folder = windows ? home + "\\Parsenholt\\wendimore" : home + "/Parsenholt/wendimore";
    EXPECT_EQ(GetAppHomePathName1(home, exe), folder);
    EXPECT_EQ(GetAppIniFileName1(home, exe), folder + (windows ? "\\wendimore.ini" : "/wendimore.ini"));
    // The running test program is an executable like any other.
    EXPECT_EQ(GetAppIniFileName1(), dataLocations().settingsFile);
    // Holds only while the test program is built under this name. On Windows the .exe is dropped
    // from the folder's name, so one text serves both systems.
    EXPECT_EQ(extractFileName(GetAppHomePathName1()), "wendimore_unit_tests");
}
