// SPDX-License-Identifier: MIT
// What each launcher asks the Windows shell for: the real shell of the program, with only the
// ShellExecuteW/ShellExecuteExW call that would leave the process recorded instead.
#include "desktop/launchers.h"
#include "desktop/shortcuts.h"
#include "platform/win32/shell_execute.h"
#include "tests/support/stand_ins.h"

#include "build_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <shellapi.h>

using namespace wendimore;
using namespace wendimore::testing;

namespace wendimore {
inline void PrintTo(const ShellExecuteRequest &request, std::ostream *out)
{
    *out << request.verb.toStdString() << " [" << request.file.toStdString() << "] ["
         << request.parameters.toStdString() << "]";
}
} // namespace wendimore

namespace {

bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

class WindowsLaunchers : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompts ask;
    std::vector<ShellExecuteRequest> requests;
    bool taken = true;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setShell(nullptr);
        setShellExecute([this](const ShellExecuteRequest &request) {
            requests.push_back(request);
            return taken;
        });
    }
    void TearDown() override { setShellExecute({}); }
};

} // namespace

TEST_F(WindowsLaunchers, EachAsksTheShellForItsOwnFileAndParameters)
{
    // Folder names with a space, a comma and Japanese: none of them may split a path.
    const QString folder = dir.path() + "/時計 a,b";
    const QString exe = folder + "/x/y/wendimore.exe";
    const QString help = folder + "/wendimore.chm";
    const QString link = folder + "/Desktop/Wendimore.Lnk";
    const QString missing = folder + "/Startup/Wendimore.Lnk";
    ASSERT_TRUE(touch(exe));
    ASSERT_TRUE(touch(help));
    ASSERT_TRUE(touch(link));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(missing).absolutePath()));

    const struct {
        const char *name;
        std::function<void()> launch;
        ShellExecuteRequest expected;
    } cases[] = {
        {"date and time settings", [&] { openDateTimeSettings(ask); }, {"open", "ms-settings:dateandtime", ""}},
        // Found on the PATH (system32) first, then handed to the shell.
        {"date and time applet",
         [&] { openDateTimeTool(ask); },
         {"open", "rundll32.exe", "shell32.dll,Control_RunDLL timedate.cpl"}},
        {"help file, two folders up, in quotes", [&] { showHelp(exe, ask); }, {"open", "\"" + native(help) + "\"", ""}},
        {"property sheet", [&] { ShowFileProperties(exe, ask); }, {"properties", native(exe), ""}},
        {"donation page", [&] { openDonationPage(ask); }, {"open", WENDIMORE_DONATION_PAGE, ""}},
        {"home page", [&] { openHomePage(ask); }, {"open", WENDIMORE_HOME_PAGE, ""}},
        {"shortcut selected in Explorer",
         [&] { RevealInExplorer(link); },
         {"open", "explorer.exe", "/select,\"" + native(link) + "\""}},
        {"folder of a deleted shortcut, in quotes",
         [&] { RevealInExplorer(missing); },
         {"open", "\"" + native(QFileInfo(missing).absolutePath()) + "\\\"", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        c.launch();
        EXPECT_EQ(requests, std::vector<ShellExecuteRequest>{c.expected});
        EXPECT_TRUE(ask.events.empty());
    }
}

TEST_F(WindowsLaunchers, ARequestTheShellRefusesIsTold)
{
    taken = false;
    openDateTimeSettings(ask);
    ShowFileProperties(dir.path() + "/wendimore.exe", ask);
    const std::vector<PromptEvent> expected = {
        noticeEvent("日付と時刻の設定を開けませんでした。\r\n\r\nms-settings:dateandtime\r\n\r\n"
                    "開くためのアプリケーションが見つかりません。"),
        noticeEvent("プロパティを表示できませんでした。\r\n\r\n" + native(dir.path() + "/wendimore.exe")
                    + "\r\n\r\nファイルマネージャーが応答しません。"),
    };
    EXPECT_EQ(ask.events, expected);
}

TEST(WindowsCommandLine, TheSystemSplitsItBackIntoTheSameArguments)
{
    const std::vector<std::vector<std::string>> cases = {
        {"shell32.dll,Control_RunDLL", "timedate.cpl"},
        {"C:\\Program Files\\x", ""},
        {"a\"b", "\"", "\\\"", "trailing\\", "trailing space\\", "two\\\\", "tab\there"},
        {"/select,C:\\a b\\c", "x & y | z", "%PATH%", "ü 時計"},
    };
    for (const auto &arguments : cases) {
        const QString line = windowsCommandLine(arguments);
        SCOPED_TRACE(line.toStdString());
        // The first word of a command line is the program, read by other rules.
        const QString whole = QStringLiteral("program.exe ") + line;
        int count = 0;
        LPWSTR *split = CommandLineToArgvW(reinterpret_cast<const wchar_t *>(whole.utf16()), &count);
        ASSERT_NE(split, nullptr);
        std::vector<std::string> back;
        for (int i = 1; i < count; ++i)
            back.push_back(QString::fromWCharArray(split[i]).toStdString());
        LocalFree(split);
        EXPECT_EQ(back, arguments);
    }
    EXPECT_EQ(windowsCommandLine({"shell32.dll,Control_RunDLL", "timedate.cpl"}),
              QStringLiteral("shell32.dll,Control_RunDLL timedate.cpl"));
}

// The real shell, for tests/windows/test_launchers.sh, which looks at what each launch shows on
// its display. WENDIMORE_REAL_LAUNCH names the launch; without it the test does nothing.
TEST(RealLaunch, HandsTheRequestToTheShell)
{
    const QString which = qEnvironmentVariable("WENDIMORE_REAL_LAUNCH");
    if (which.isEmpty())
        GTEST_SKIP() << "starts other programs; tests/windows/test_launchers.sh runs it";
    setShell(nullptr);
    setShellExecute({});
    const QString path = qEnvironmentVariable("WENDIMORE_REAL_LAUNCH_PATH");
    ScriptedPrompts ask;
    if (which == "page")
        openDateTimeSettings(ask);
    else if (which == "applet")
        openDateTimeTool(ask);
    else if (which == "help")
        showHelp(path, ask);
    else if (which == "properties")
        ShowFileProperties(path, ask);
    else if (which == "select" || which == "folder")
        RevealInExplorer(path);
    else
        FAIL() << "no such launch: " << which.toStdString();
    // What the program would have told the user: the script compares it with what it sees.
    for (const QString &notice : ask.notices)
        std::printf("notice: %s\n", notice.toStdString().c_str());
}
