// SPDX-License-Identifier: MIT
// On Windows the file version comes from the file's version resource, as Explorer shows it; a
// version written as text in the file counts for nothing there.
#include "desktop/file_version.h"
#include "platform/paths.h"

#include "build_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace wendimore;

TEST(FileVersion, ComesFromTheVersionResource)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stamped = dir.filePath(QStringLiteral("stamped.exe"));
    QFile file(stamped);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written in two pieces: a whole stamp among this test's constants would stamp the test itself.
    file.write(QByteArray("MZ\0WendimoreFileVersion=", 24));
    file.write(QByteArray("3.2.1.0\0", 8));
    file.close();
    // The build puts the program in the folder above the test programs.
    const QString self = QString::fromStdString(systemExecutablePath());
    const QString program
        = QDir::toNativeSeparators(QFileInfo(self).dir().filePath(QStringLiteral("../wendimore.exe")));
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();

    const struct {
        const char *name;
        QString path;
        QString version;
    } cases[] = {
        {"the program, whose version block the build makes", program, QStringLiteral(WENDIMORE_FILE_VERSION)},
        {"this test program, built with the program's version block", self, QStringLiteral(WENDIMORE_FILE_VERSION)},
        {"a text stamp without a version block", stamped, QString()},
        {"a missing file", dir.filePath(QStringLiteral("missing.exe")), QString()},
        {"a folder", dir.path(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFileVersionText(c.path), c.version);
    }
}
