// SPDX-License-Identifier: MIT
// Saving on Windows, where another program can hold a file so that it cannot be replaced.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace wendimore;

TEST(WindowsSave, AReplaceThatFailsKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/設定.ini";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[OPTION]\r\nLength1=85\r\n");
    }
    // Qt opens files without FILE_SHARE_DELETE: while it holds the file, nothing renames over it.
    QFile holder(path);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    const auto error = writeFileAtomically(path.toStdString(), "[OPTION]\r\nLength1=10\r\n");
    ASSERT_TRUE(error) << "the save must fail while the file is held";
    EXPECT_FALSE(error->empty()) << "the reason is told";
    holder.close();

    EXPECT_EQ(readWholeFile(path.toStdString()).bytes, "[OPTION]\r\nLength1=85\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"設定.ini"});
    EXPECT_EQ(writeFileAtomically(path.toStdString(), "[OPTION]\r\nLength1=10\r\n"), std::nullopt)
        << "once it is free the save succeeds";
}
