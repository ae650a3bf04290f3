// SPDX-License-Identifier: MIT
// The help page and the file manager as a Linux desktop has them.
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
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString();
}

bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}
} // namespace

TEST(Properties, AskTheFileManagerForTheFilesSheet)
{
    ScriptedPrompts ask;
    RecordingShell sh;
    EXPECT_TRUE(ShowFileProperties(QStringLiteral("/opt/wendimore/wendimore"), ask, sh));
    EXPECT_TRUE(ask.events.empty());
    sh.fileManagerAnswers = false;
    EXPECT_FALSE(ShowFileProperties(QStringLiteral("/opt/wendimore/wendimore"), ask, sh));
    const std::vector<ShellCall> expected(2, ShellCall{"showItemProperties", "/opt/wendimore/wendimore", {}});
    EXPECT_EQ(sh.calls, expected);
    EXPECT_EQ(ask.events,
              std::vector<PromptEvent>{noticeEvent("プロパティを表示できませんでした。\r\n\r\n"
                                                   "/opt/wendimore/wendimore\r\n\r\n"
                                                   "ファイルマネージャーが応答しません。")});
}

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
    QTemporaryDir dir;
    ScriptedPrompts ask;
    RecordingShell sh;
    // A name no folder above the temporary one holds.
    const QString base = QStringLiteral("wendimore-help-") + QFileInfo(dir.path()).fileName();
    QString exe() const { return dir.path() + "/a/b/c/" + base; }
};

TEST_F(HelpFiles, FoundTwoLevelsUpIsOpened)
{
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
    ASSERT_TRUE(touch(near));
    showHelp(exe(), ask, sh);
    const std::vector<ShellCall> expected = {{"openUrl", fileUrl(near), {}}};
    EXPECT_EQ(sh.calls, expected);
}

TEST_F(HelpFiles, AFolderOfThatNameIsNoHelpFile)
{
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
    const std::vector<PromptEvent> expected = {noticeEvent("HelpFile Not Found.\r\n\r\n" + base + ".html")};
    EXPECT_EQ(ask.events, expected);
    EXPECT_TRUE(sh.calls.empty());
}

TEST_F(HelpFiles, InstalledDataFolderIsSearchedAfterTheFoldersAbove)
{
    const QString installed = dir.path() + "/a/b/share/wendimore/" + base + ".html";
    ASSERT_TRUE(touch(installed));
    showHelp(exe(), ask, sh);
    EXPECT_EQ(sh.calls, (std::vector<ShellCall>{{"openUrl", fileUrl(installed), {}}}));

    // A copy above the executable's folder (a portable tree) comes first.
    const QString above = dir.path() + "/a/" + base + ".html";
    ASSERT_TRUE(touch(above));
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
    const std::vector<PromptEvent> expected = {noticeEvent("ヘルプを開けませんでした。\r\n\r\n" + help
                                                           + "\r\n\r\n開くためのアプリケーションが見つかりません。")};
    EXPECT_EQ(ask.events, expected);
}
