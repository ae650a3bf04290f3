// SPDX-License-Identifier: MIT
// The shortcut buttons against the Windows user's real shell folders (Wine's prefix in CI): the
// link lands in the Desktop, Start-menu Programs and Startup folders and names this executable,
// and a second press answered "No" sends it to the recycle bin. tests/windows/test_shortcuts.sh
// runs it; it writes into those folders only when WENDIMORE_REAL_SHELL_FOLDERS is set.
#include "platform/win32/com.h"
#include "platform/paths.h"
#include "platform/shell_folders.h"
#include "tests/support/app_fixture.h"
#include "tests/support/shell_links_win32.h"
#include "tests/widgets/widget_events.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

QString text(STRRET &name, PCUITEMID_CHILD item)
{
    switch (name.uType) {
    case STRRET_WSTR: {
        const QString wide = QString::fromWCharArray(name.pOleStr);
        CoTaskMemFree(name.pOleStr);
        return wide;
    }
    case STRRET_CSTR: return QString::fromLocal8Bit(name.cStr);
    case STRRET_OFFSET: return QString::fromLocal8Bit(reinterpret_cast<const char *>(item) + name.uOffset);
    }
    return {};
}

// The names of the items in the recycle bin, as the shell lists them.
QStringList recycleBin()
{
    const ComForThisThread com;
    QStringList names;
    IShellFolder *desktop = nullptr;
    PIDLIST_ABSOLUTE binItem = nullptr;
    IShellFolder *bin = nullptr;
    IEnumIDList *items = nullptr;
    if (SUCCEEDED(SHGetDesktopFolder(&desktop))
        && SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &binItem))
        && SUCCEEDED(desktop->BindToObject(binItem, nullptr, IID_IShellFolder, reinterpret_cast<void **>(&bin)))
        && bin->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, &items) == S_OK) {
        PITEMID_CHILD item = nullptr;
        while (items->Next(1, &item, nullptr) == S_OK) {
            STRRET name = {};
            if (SUCCEEDED(bin->GetDisplayNameOf(item, SHGDN_NORMAL, &name)))
                names << text(name, item);
            CoTaskMemFree(item);
        }
    }
    if (items)
        items->Release();
    if (bin)
        bin->Release();
    CoTaskMemFree(binItem);
    if (desktop)
        desktop->Release();
    return names;
}

class RealShellFolders : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (qEnvironmentVariableIsEmpty("WENDIMORE_REAL_SHELL_FOLDERS"))
            GTEST_SKIP() << "writes into the user's own shell folders; tests/windows/test_shortcuts.sh runs it";
    }
};

} // namespace

TEST_F(RealShellFolders, EachButtonWritesTheLinkThereAndASecondPressRecyclesIt)
{
    start();
    const QString exe = native(QString::fromStdString(executablePath()));
    const struct {
        const char *name;
        Button *button;
        int folderId;
        QString label;
    } cases[] = {
        {"desktop", settings->ButtonScDeskTop, kFolderDesktop, QStringLiteral("デスクトップ")},
        {"Start-menu programs", settings->ButtonScStartMenu, kFolderPrograms,
         QStringLiteral("スタートメニューのプログラム")},
        {"startup", settings->ButtonScStartUp, kFolderStartup, QStringLiteral("スタートアップ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folderId == kFolderStartup) {
            // A Startup folder the user removed (while empty) is made again.
            wchar_t buffer[MAX_PATH + 1] = {};
            ASSERT_EQ(
                SHGetFolderPathW(nullptr, CSIDL_STARTUP | CSIDL_FLAG_DONT_VERIFY, nullptr, SHGFP_TYPE_CURRENT, buffer),
                S_OK);
            QDir().rmdir(QString::fromWCharArray(buffer));
        }
        const QString folder = GetSpecialFolderPath(c.folderId);
        ASSERT_FALSE(folder.isEmpty());
        const QString link = folder + QStringLiteral("Wendimore.Lnk");
        ASSERT_FALSE(QFileInfo::exists(link)) << "a shortcut of the user's own is there: " << link.toStdString();

        prompts.events.clear();
        prompts.answers = {Answer::No}; // do not open the folder
        leftClick(c.button);
        const QString created = QStringLiteral("フォルダ ") + c.label + QStringLiteral(" に \r\n") + native(link)
            + QStringLiteral("\r\n\r\n新規作成しました。");
        ASSERT_EQ(prompts.events.size(), 2u);
        EXPECT_EQ(prompts.events[0], noticeEvent(created));
        ASSERT_TRUE(QFileInfo(link).isFile());
        {
            const ComForThisThread com;
            EXPECT_EQ(linkTarget(link).fromIdList, exe);
        }

        const qsizetype recycled = recycleBin().count(QStringLiteral("Wendimore.Lnk"));
        prompts.events.clear();
        prompts.answers = {Answer::No, Answer::No}; // delete it; do not open the folder
        leftClick(c.button);
        const QString deleted = QStringLiteral("フォルダ ") + c.label + QStringLiteral(" から \r\n") + native(link)
            + QStringLiteral("\r\n\r\n削除しました。");
        ASSERT_EQ(prompts.events.size(), 3u);
        EXPECT_EQ(prompts.events[1], noticeEvent(deleted));
        EXPECT_FALSE(QFileInfo::exists(link));
        EXPECT_EQ(recycleBin().count(QStringLiteral("Wendimore.Lnk")), recycled + 1) << "not in the recycle bin";
    }
    EXPECT_TRUE(shell.calls.empty());
}
