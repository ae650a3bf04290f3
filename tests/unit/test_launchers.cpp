// SPDX-License-Identifier: MIT
#include "desktop/launchers.h"
#include "tests/support/stand_ins.h"

#include "build_config.h"

#include <gtest/gtest.h>

using namespace wendimore;
using namespace wendimore::testing;

TEST(DateTimeLaunchers, StartTheFirstInstalledCandidate)
{
    using Names = std::set<std::string>;
    const struct {
        const char *name;
        bool tool;
        Names installed;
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
        EXPECT_EQ(ask.events, std::vector<PromptEvent>{noticeEvent(c.notice)});
    }
}

TEST(WebPages, EachOpensItsOwnAddress)
{
    ScriptedPrompts ask;
    RecordingShell sh;
    openDonationPage(ask, sh);
    openHomePage(ask, sh);
    const std::vector<ShellCall> expected = {
        {"openUrl", WENDIMORE_DONATION_PAGE, {}},
        {"openUrl", WENDIMORE_HOME_PAGE, {}},
    };
    EXPECT_EQ(sh.calls, expected);
    EXPECT_TRUE(ask.events.empty());
}

TEST(WebPages, NoBrowserIsToldWithTheAddress)
{
    ScriptedPrompts ask;
    RecordingShell sh;
    sh.urlHandlerAnswers = false;
    EXPECT_FALSE(openHomePage(ask, sh));
    const QString expected = QStringLiteral("ページを開けませんでした。\r\n\r\n" WENDIMORE_HOME_PAGE
                                            "\r\n\r\n開くためのアプリケーションが見つかりません。");
    EXPECT_EQ(ask.events, std::vector<PromptEvent>{noticeEvent(expected)});
}
