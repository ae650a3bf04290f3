// SPDX-License-Identifier: MIT
// What every system's shortcut request does when the system names no folder for it.
#include "desktop/shortcuts.h"
#include "tests/support/stand_ins.h"

#include <gtest/gtest.h>

using namespace wendimore;
using namespace wendimore::testing;

TEST(ShortcutRequest, AFolderTheSystemCannotNameIsToldAndNothingIsOpened)
{
    ScriptedPrompts ask;
    RecordingShell sh;
    const int noSuchFolder = 5; // a shell folder this program never asks for
    ManageShortcut(noSuchFolder, QStringLiteral("どこか"), QStringLiteral("/opt/wendimore/wendimore"), ask, sh);
    const QString expected = "フォルダ どこか に \r\n" + shortcutFileName() + "\r\n\r\n新規作成できませんでした。";
    EXPECT_EQ(ask.events, std::vector<PromptEvent>{noticeEvent(expected)});
    EXPECT_TRUE(sh.calls.empty());
}
