// SPDX-License-Identifier: MIT
// Folder and file names in any script go through the file layer unchanged (UTF-8 inside the
// program, the system's own encoding at every call: UTF-16 on Windows).
#include "platform/files.h"
#include "tests/support/script_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace wendimore;
using namespace wendimore::testing;

TEST(FileNames, EveryScriptMakesItsFolderAndSavesAndReadsBack)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const ScriptName &c : kScriptNames) {
        SCOPED_TRACE(c.script);
        // The name is used twice, one folder inside the other, so forceFolders has to create two
        // missing levels whose names are both in the script under test.
        const QString folder = dir.path() + "/" + QString::fromUtf8(c.name) + "/" + QString::fromUtf8(c.name);
        const std::string file = (folder + "/" + QString::fromUtf8(c.name) + ".ini").toStdString();
        ASSERT_TRUE(forceFolders(folder.toStdString()));
        EXPECT_TRUE(folderExists(folder.toStdString()));
        // Qt looks for the folder independently of the file layer; a name garbled the same way on
        // writing and reading would pass folderExists alone.
        EXPECT_TRUE(QDir(folder).exists()) << "made under its own name";

        const std::string first = std::string("[USER]\r\nname=") + c.name + "\r\n";
        ASSERT_EQ(writeFileAtomically(file, first), std::nullopt);
        // The second save meets an existing file, so replacing is covered as well as creating.
        ASSERT_EQ(writeFileAtomically(file, first + "again=1\r\n"), std::nullopt) << "replaces the file";
        const FileRead read = readWholeFile(file);
        ASSERT_FALSE(read.error) << *read.error;
        EXPECT_EQ(read.bytes, first + "again=1\r\n");
        EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
        // Hidden entries are included because a leftover temporary file may start with a dot.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";

        // The original ends in .ini, so "*.set" can match only this copy.
        const std::string copy = (folder + "/" + QString::fromUtf8(c.name) + " copy.set").toStdString();
        ASSERT_EQ(copyFileReplacing(file, copy), std::nullopt);
        EXPECT_EQ(readWholeFile(copy).bytes, read.bytes);
        EXPECT_EQ(listFiles(folder.toStdString(), "*.set").size(), 1u);
    }
}
