// SPDX-License-Identifier: MIT
#include "desktop/launchers.h"
#include "tests/support/stand_ins.h"

#include "build_config.h"

#include <gtest/gtest.h>

using namespace wendimore;
using namespace wendimore::testing;

TEST(DateTimeLaunchers, AnAddressGoesToTheShellWhenItsTurnComesAndEndsTheSearch)
{
    // The third member marks settings:clock as an address for openUrl instead of a program to
    // start.
    const std::vector<LaunchCandidate> candidates = {
        {"settings-app", {"--page", "clock"}},
        {"settings:clock", {}, true},
        {"clock-tool", {}},
    };
    const QString failure = QStringLiteral("開けませんでした。");
    const struct {
        const char *name;
        std::set<std::string> installed;
        // Sets the handler's answer and is also the expected result. In the first row the handler
        // is not reached, and true stands for the started program.
        bool taken;
        std::vector<ShellCall> calls;
        std::vector<PromptEvent> events;
    } cases[] = {
        {"a program before it wins",
         {"settings-app", "clock-tool"},
         true,
         {{"startDetached", "settings-app", {"--page", "clock"}}},
         {}},
        {"taken", {"clock-tool"}, true, {{"openUrl", "settings:clock", {}}}, {}},
        {"not taken: told, the programs after it are not tried",
         {"clock-tool"},
         false,
         {{"openUrl", "settings:clock", {}}},
         {noticeEvent(failure + "\r\n\r\nsettings:clock\r\n\r\n開くためのアプリケーションが見つかりません。")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts ask;
        RecordingShell sh;
        sh.installed = c.installed;
        sh.urlHandlerAnswers = c.taken;
        EXPECT_EQ(launchFirstInstalled(candidates, failure, ask, sh), c.taken);
        // A program that is not installed leaves no call. In the last row clock-tool is installed
        // and still must not appear, since a refused address ends the search as well.
        EXPECT_EQ(sh.calls, c.calls);
        EXPECT_EQ(ask.events, c.events);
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
    // Comparing the whole list also shows that neither page is opened twice and that the two
    // addresses are not swapped.
    EXPECT_EQ(sh.calls, expected);
    EXPECT_TRUE(ask.events.empty());
}

TEST(WebPages, NoBrowserIsToldWithTheAddress)
{
    ScriptedPrompts ask;
    RecordingShell sh;
    sh.urlHandlerAnswers = false;
    EXPECT_FALSE(openHomePage(ask, sh));
    // The address macro must be a string literal, because it is joined to its neighbours at
    // compile time.
    const QString expected = QStringLiteral("ページを開けませんでした。\r\n\r\n" WENDIMORE_HOME_PAGE
                                            "\r\n\r\n開くためのアプリケーションが見つかりません。");
    EXPECT_EQ(ask.events, std::vector<PromptEvent>{noticeEvent(expected)});
}
