// SPDX-License-Identifier: MIT
// The date-and-time programs, the help page and the file manager as a Linux desktop has them.
#include "desktop/launchers.h"
#include "tests/support/stand_ins.h"

#include "build_config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace wendimore;
using namespace wendimore::testing;

namespace {
std::string fileUrl(const QString &path)
{
    // The shell records the address as text, so the expected one has to be percent-encoded in the
    // same way, or a path with special characters would not match.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString();
}

bool touch(const QString &path)
{
    // QFile::open creates the file but not the folders above it, so these are made first. The file
    // is closed when the function returns.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}
} // namespace

// The order of preference comes from the launcher's own candidates, not from the installed set,
// which is sorted by name: kcmshell5 sorts before mate-time-admin, yet mate-time-admin is started.
TEST(DateTimeLaunchers, StartTheFirstInstalledCandidate)
{
    using Names = std::set<std::string>;
    const struct {
        const char *name;
        bool tool;
        Names installed;
        // Exactly one call is expected, so the search must stop at the first program that starts.
        std::vector<ShellCall> started;
    } cases[] = {
        {"page, GNOME first",
         false,
         {"systemsettings", "gnome-control-center"},
         {{"startDetached", "gnome-control-center", {"datetime"}}}},
        {"page, Plasma", false, {"systemsettings", "kcmshell5"}, {{"startDetached", "systemsettings", {"kcm_clock"}}}},
        {"page, last candidate",
         false,
         {"budgie-control-center"},
         {{"startDetached", "budgie-control-center", {"datetime"}}}},
        {"tool, stand-alone tool before a module runner",
         true,
         {"kcmshell5", "mate-time-admin"},
         {{"startDetached", "mate-time-admin", {}}}},
        {"tool, Plasma 6 before Plasma 5",
         true,
         {"kcmshell5", "kcmshell6"},
         {{"startDetached", "kcmshell6", {"kcm_clock"}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts ask;
        RecordingShell sh;
        sh.installed = c.installed;
        // The settings page and the tool have separate candidates. In the Plasma row kcmshell5 is
        // installed too, but it belongs to the tool and plays no part.
        EXPECT_TRUE(c.tool ? openDateTimeTool(ask, sh) : openDateTimeSettings(ask, sh));
        EXPECT_EQ(sh.calls, c.started);
        EXPECT_TRUE(ask.events.empty());
    }
}

TEST(DateTimeLaunchers, NothingStartedIsToldWithWhatWasLookedFor)
{
    const QString page = "日付と時刻の設定を開けませんでした。\r\n\r\n";
    const QString tool = "日付と時刻の設定ツールを開けませんでした。\r\n\r\n";
    const struct {
        const char *name;
        bool tool;
        std::set<std::string> installed;
        // Whether an installed program starts when asked. It matters only in the last row; in the
        // others no installed program is a candidate.
        bool starts;
        QString notice;
    } cases[] = {
        {"page, none installed (tools do not count)",
         false,
         {"time-admin", "kcmshell5"},
         true,
         page
             + "次のどのプログラムも見つかりません:\r\ngnome-control-center\r\nsystemsettings\r\n"
               "cinnamon-settings\r\nbudgie-control-center"},
        {"tool, none installed",
         true,
         {"gnome-control-center"},
         true,
         tool
             + "次のどのプログラムも見つかりません:\r\ntime-admin\r\nmate-time-admin\r\nlxqt-admin-time\r\n"
               "kcmshell6\r\nkcmshell5"},
        {"page, installed but failing to start",
         false,
         {"systemsettings"},
         false,
         page + "systemsettings を起動できませんでした。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts ask;
        RecordingShell sh;
        sh.installed = c.installed;
        sh.programsStart = c.starts;
        EXPECT_FALSE(c.tool ? openDateTimeTool(ask, sh) : openDateTimeSettings(ask, sh));
        // The two failures are told differently: with no candidate installed the notice lists the
        // names in search order, but a program that was found and did not start is named alone.
        EXPECT_EQ(ask.events, std::vector<PromptEvent>{noticeEvent(c.notice)});
    }
}

TEST(Properties, AskTheFileManagerForTheFilesSheet)
{
    ScriptedPrompts ask;
    RecordingShell sh;
    EXPECT_TRUE(ShowFileProperties(QStringLiteral("/opt/wendimore/wendimore"), ask, sh));
    EXPECT_TRUE(ask.events.empty());
    sh.fileManagerAnswers = false;
    EXPECT_FALSE(ShowFileProperties(QStringLiteral("/opt/wendimore/wendimore"), ask, sh));
    // Parentheses select the constructor that takes a count: two equal calls. The refused request
    // is recorded as well as the answered one.
    const std::vector<ShellCall> expected(2, ShellCall{"showItemProperties", "/opt/wendimore/wendimore", {}});
    EXPECT_EQ(sh.calls, expected);
    EXPECT_EQ(ask.events,
              std::vector<PromptEvent>{noticeEvent("プロパティを表示できませんでした。\r\n\r\n"
                                                   "/opt/wendimore/wendimore\r\n\r\n"
                                                   "ファイルマネージャーが応答しません。")});
}

// Only the last dot of the file name counts: "wendi.more.exe" gives "wendi.more.html". A dot in a
// folder name is left alone, and a leading dot starts no extension, so ".wendimore" keeps its
// whole name.
TEST(HelpSearch, HelpFileNameReplacesTheLastExtension)
{
    const struct {
        const char *exe;
        const char *help;
    } cases[] = {
        {"/opt/w/wendimore", "wendimore.html"},   {"/opt/w/wendimore.bin", "wendimore.html"},
        {"/opt/w.d/wendimore", "wendimore.html"}, {"/opt/w/wendi.more.exe", "wendi.more.html"},
        {"/opt/w/.wendimore", ".wendimore.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exe);
        EXPECT_EQ(helpFileName(QString::fromUtf8(c.exe)), QString::fromUtf8(c.help));
    }
}

TEST(HelpSearch, LooksBesideTheExecutableThenInEveryFolderAboveUpToTheRoot)
{
    const struct {
        const char *exe;
        // Each step cuts the last name off the folder's text. "/a/b" gives "/a" and then "/", and
        // the data folder comes last, beside the executable's own folder: "/a/share/wendimore".
        // The file system is not asked, so ".." is cut like a name and not followed.
        std::vector<QString> probes;
    } cases[] = {
        // Then the installed data folder beside bin/.
        {"/a/b/wendimore",
         {"/a/b/wendimore.html", "/a/wendimore.html", "/wendimore.html", "/a/share/wendimore/wendimore.html"}},
        {"/wendimore", {"/wendimore.html", "/share/wendimore/wendimore.html"}},
        {"wendimore", {"wendimore.html"}}, // no folder in the path: only the working folder
        // Folders come from the text alone: "." and ".." are folders like any other.
        {"/a/../b/./wendimore",
         {"/a/../b/./wendimore.html", "/a/../b/wendimore.html", "/a/../wendimore.html", "/a/wendimore.html",
          "/wendimore.html", "/a/../b/share/wendimore/wendimore.html"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exe);
        std::vector<QString> probed;
        // Answering false each time makes the search run to its end, so the full list of probes is
        // recorded without any file on the disk.
        const auto found = findHelpFile(QString::fromUtf8(c.exe), [&](const QString &candidate) {
            probed.push_back(candidate);
            return false;
        });
        EXPECT_FALSE(found.has_value());
        EXPECT_EQ(probed, c.probes);
    }
}

class HelpFiles : public ::testing::Test {
protected:
    // Must stay declared before base, whose initializer reads this folder's path; members are
    // initialized in the order of their declaration.
    QTemporaryDir dir;
    ScriptedPrompts ask;
    RecordingShell sh;
    // A name no folder above the temporary one holds.
    const QString base = QStringLiteral("wendimore-help-") + QFileInfo(dir.path()).fileName();
    // Only the text of this path is used. The executable itself is not created, and its folders
    // exist only where a test makes them.
    QString exe() const { return dir.path() + "/a/b/c/" + base; }
};

TEST_F(HelpFiles, FoundTwoLevelsUpIsOpened)
{
    // The executable's folder is a/b/c, so the search passes c and b before it finds the file in
    // a.
    const QString help = dir.path() + "/a/" + base + ".html";
    ASSERT_TRUE(touch(help));
    showHelp(exe(), ask, sh);
    const std::vector<ShellCall> expected = {{"openUrl", fileUrl(help), {}}};
    EXPECT_EQ(sh.calls, expected);
    EXPECT_TRUE(ask.events.empty());
}

TEST_F(HelpFiles, TheNearestFileWins)
{
    const QString near = dir.path() + "/a/b/c/" + base + ".html";
    ASSERT_TRUE(touch(dir.path() + "/a/" + base + ".html"));
    // Both files exist now, so the result depends on the search order alone.
    ASSERT_TRUE(touch(near));
    showHelp(exe(), ask, sh);
    const std::vector<ShellCall> expected = {{"openUrl", fileUrl(near), {}}};
    EXPECT_EQ(sh.calls, expected);
}

TEST_F(HelpFiles, AFolderOfThatNameIsNoHelpFile)
{
    // The folder has the right name in the first place searched. The search has to ask for a file,
    // not just for something that exists, and go on to the one three levels up.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/a/b/c/" + base + ".html"));
    const QString help = dir.path() + "/" + base + ".html";
    ASSERT_TRUE(touch(help));
    showHelp(exe(), ask, sh);
    const std::vector<ShellCall> expected = {{"openUrl", fileUrl(help), {}}};
    EXPECT_EQ(sh.calls, expected);
}

TEST_F(HelpFiles, NoneAnywhereTellsTheBareFileName)
{
    showHelp(exe(), ask, sh);
    // The notice gives the name alone, without the folders that were searched, and the shell is
    // not asked to open anything.
    const std::vector<PromptEvent> expected = {noticeEvent("HelpFile Not Found.\r\n\r\n" + base + ".html")};
    EXPECT_EQ(ask.events, expected);
    EXPECT_TRUE(sh.calls.empty());
}

TEST_F(HelpFiles, InstalledDataFolderIsSearchedAfterTheFoldersAbove)
{
    // With the executable in a/b/c, the data folder lies beside c, under a/b/share.
    const QString installed = dir.path() + "/a/b/share/wendimore/" + base + ".html";
    ASSERT_TRUE(touch(installed));
    showHelp(exe(), ask, sh);
    EXPECT_EQ(sh.calls, (std::vector<ShellCall>{{"openUrl", fileUrl(installed), {}}}));

    // A copy above the executable's folder (a portable tree) comes first.
    const QString above = dir.path() + "/a/" + base + ".html";
    ASSERT_TRUE(touch(above));
    // Forget the first launch, so the comparison below sees only the second. The installed copy is
    // still there and must lose to the one in a.
    sh.calls.clear();
    showHelp(exe(), ask, sh);
    EXPECT_EQ(sh.calls, (std::vector<ShellCall>{{"openUrl", fileUrl(above), {}}}));
    EXPECT_TRUE(ask.events.empty());
}

TEST_F(HelpFiles, FoundButNothingToOpenItIsTold)
{
    const QString help = dir.path() + "/a/b/c/" + base + ".html";
    ASSERT_TRUE(touch(help));
    sh.urlHandlerAnswers = false;
    showHelp(exe(), ask, sh);
    // The notice shows the plain path, not the encoded file address that is handed to the shell.
    const std::vector<PromptEvent> expected = {noticeEvent("ヘルプを開けませんでした。\r\n\r\n" + help
                                                           + "\r\n\r\n開くためのアプリケーションが見つかりません。")};
    EXPECT_EQ(ask.events, expected);
}
