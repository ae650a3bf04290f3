// SPDX-License-Identifier: MIT
// Saving on Windows: a save replaces the file and keeps what the user set on it, and a save that
// cannot replace it leaves it whole.
#include "platform/files.h"
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <windows.h>

using namespace wendimore;

namespace {

std::wstring native(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

DWORD attributesOf(const QString &path) { return GetFileAttributesW(native(path).c_str()); }

} // namespace

TEST(WindowsSave, ReplacesTheFileOrLeavesItWhole)
{
    const std::string oldBytes = "[OPTION]\r\nLength1=85\r\n\r\n";
    struct Case {
        const char *name;
        // Prepares the file; what it returns lives until the save is over.
        std::function<std::shared_ptr<void>(const QString &)> stage;
        bool saved;
        DWORD keptAttributes; // attributes the file still has afterwards
    };
    const Case cases[] = {
        {"hidden file",
         [](const QString &path) -> std::shared_ptr<void> {
             SetFileAttributesW(native(path).c_str(), FILE_ATTRIBUTE_HIDDEN);
             return nullptr;
         },
         true, FILE_ATTRIBUTE_HIDDEN},
        // Qt opens files without FILE_SHARE_DELETE: while it holds the file, nothing replaces it.
        {"held by another handle",
         [](const QString &path) -> std::shared_ptr<void> {
             auto holder = std::make_shared<QFile>(path);
             return holder->open(QIODevice::ReadOnly) ? holder : nullptr;
         },
         false, 0},
        {"read-only file",
         [](const QString &path) -> std::shared_ptr<void> {
             SetFileAttributesW(native(path).c_str(), FILE_ATTRIBUTE_READONLY);
             return nullptr;
         },
         false, FILE_ATTRIBUTE_READONLY},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.path() + "/設定.ini";
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(oldBytes.data(), qint64(oldBytes.size()));
        }
        IniFile ini;
        ini.writeValue("OPTION", "Length1", "10");
        std::optional<std::string> error;
        {
            const std::shared_ptr<void> staged = c.stage(path);
            error = ini.save(path.toStdString());
        }
        if (c.saved) {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(readWholeFile(path.toStdString()).bytes, ini.serialize());
        } else {
            ASSERT_TRUE(error) << "a save that cannot replace the file says so";
            // The same words as where the folder or the file cannot be written on any system.
            EXPECT_EQ(error->rfind("Cannot create file \"" + path.toStdString() + "\". ", 0), 0u) << *error;
            EXPECT_EQ(readWholeFile(path.toStdString()).bytes, oldBytes);
        }
        EXPECT_EQ(attributesOf(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), c.keptAttributes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"設定.ini"})
            << "no temporary file is left";
        SetFileAttributesW(native(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(WindowsSave, ANewFileIsMadeWhole)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/新しい/設定.ini";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/新しい"));
    EXPECT_EQ(writeFileAtomically(path.toStdString(), "[OPTION]\r\n"), std::nullopt);
    EXPECT_EQ(readWholeFile(path.toStdString()).bytes, "[OPTION]\r\n");
    EXPECT_EQ(QDir(dir.path() + "/新しい").entryList(QDir::Files | QDir::Hidden), QStringList{"設定.ini"});
}
