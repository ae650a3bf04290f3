// SPDX-License-Identifier: MIT
// The shell link the program writes, read back through the shell, and the recycle bin.
#include "platform/shell_folders.h"
#include "tests/support/script_names.h"
#include "tests/support/shell_links_win32.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

// COM for the test's thread, as Qt's Windows platform plugin provides it in the program.
class ShellLinks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool underWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

void expectTarget(const LinkTarget &target, const QString &exe, bool ansiPath)
{
    EXPECT_EQ(target.fromIdList, QDir::toNativeSeparators(exe));
    if (ansiPath || !underWine()) {
        EXPECT_EQ(target.path, QDir::toNativeSeparators(exe));
    }
}

} // namespace

TEST_F(ShellLinks, TheShellReadsTheExecutableBackFromTheLink)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        std::string name;
        QString folder; // where the link goes; made by the write when missing
        QString exe;
        // Whether GetPath gives it whole under Wine too: Wine keeps that copy of the path in the
        // ANSI code page, so there a name in another script comes back whole only from the ID list.
        bool ansiPath;
    };
    std::vector<Case> cases{
        {"plain folder", dir.path() + "/Desktop", dir.path() + "/bin/wendimore.exe", true},
    };
    for (const ScriptName &script : kScriptNames) {
        const QString name = QString::fromUtf8(script.name);
        cases.push_back({std::string("folders named in ") + script.script, dir.path() + "/" + name + "/Links",
                         dir.path() + "/" + name + "/bin/wendimore.exe", false});
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.exe).absolutePath()));
        ASSERT_TRUE(writeText(c.exe, "MZ"));
        const QString link = c.folder + "/" + shortcutFileName();
        ASSERT_TRUE(writeShortcut(link, c.exe, true));
        expectTarget(linkTarget(link), c.exe, c.ansiPath);
        // Written again over the old link, for another executable.
        const QString moved = QFileInfo(c.exe).absolutePath() + "/wendimore-2.exe";
        ASSERT_TRUE(writeText(moved, "MZ"));
        ASSERT_TRUE(writeShortcut(link, moved, true));
        expectTarget(linkTarget(link), moved, c.ansiPath);
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Wendimore.Lnk"});
    }
}

TEST(RecycleBin, TheFileIsGoneFromItsFolder)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/スタートアップ";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/" + shortcutFileName();
    const QString neighbour = folder + "/Wendimore.Lnk.bak";
    ASSERT_TRUE(writeText(path, "link"));
    ASSERT_TRUE(writeText(neighbour, "kept"));
    EXPECT_TRUE(DeleteToRecycleBin(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(neighbour)) << "only the named file goes";
    EXPECT_FALSE(DeleteToRecycleBin(path)) << "a file that is not there is not reported as recycled";
}
