// SPDX-License-Identifier: MIT
// Where executables carry no version record of the system's, the program reads the version the
// build stamps into it as text.
#include "desktop/file_version.h"
#include "platform/paths.h"

#include "build_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace wendimore;

namespace {
QString selfPath() { return QString::fromStdString(systemExecutablePath()); }
} // namespace

TEST(FileVersion, FromFiles)
{
    QTemporaryDir dir;
    const QString stamped = dir.path() + "/stamped";
    const QString plain = dir.path() + "/plain";
    const QString empty = dir.path() + "/empty";
    QFile file(stamped);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100000, 'x'));
    // Written in two pieces: a whole stamp among this test's constants would stamp the test itself.
    file.write(QByteArray("\0WendimoreFileVersion=", 22));
    file.write(QByteArray("3.2.1.0\0", 8));
    file.close();
    file.setFileName(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, '\0'));
    file.close();
    file.setFileName(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(GetFileVersionText(stamped), "3.2.1.0");
    EXPECT_EQ(GetFileVersionText(plain), "");
    EXPECT_EQ(GetFileVersionText(empty), "");
    EXPECT_EQ(GetFileVersionText(dir.path() + "/missing"), "");
    EXPECT_EQ(GetFileVersionText(dir.path()), "");
}

TEST(FileVersion, TheBuildStampsItsVersionIntoTheExecutable)
{
    EXPECT_EQ(builtFileVersion(), WENDIMORE_FILE_VERSION);
    ASSERT_FALSE(selfPath().isEmpty());
    EXPECT_EQ(GetFileVersionText(selfPath()), WENDIMORE_FILE_VERSION);
}
