// SPDX-License-Identifier: MIT
#include "desktop/about_box.h"
#include "desktop/file_version.h"
#include "platform/paths.h"
#include "tests/support/stand_ins.h"

#include "build_config.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace wendimore;

namespace {
// Tests how a version stamp is read from raw bytes, and how the about text is put together from a
// program path, a screen size and a given closing text. The first part works on byte strings built
// in memory. The second compares whole texts, first for paths that yield no version, then for the
// running test program, whose own file must carry the stamp the text shows.
QString selfPath() { return QString::fromStdString(systemExecutablePath()); }
} // namespace

TEST(FileVersion, ReadsExactlyFourDecimalPartsAfterTheMarker)
{
    using namespace std::string_literals;
    // The s suffix keeps the leading NUL. Built from a plain literal, the string would stop at
    // that NUL and the marker would be empty; the cases below need the suffix for the same reason.
    const std::string marker = "\0WendimoreFileVersion="s;
    const struct {
        const char *name;
        std::string bytes;
        const char *version;
    } cases[] = {
        {"stamp amid other bytes",
         "\x7f"
         "ELF junk"
             + marker + "1.1.0.0\0more"s,
         "1.1.0.0"},
        {"leading zeros and 16-bit parts", marker + "01.65535.0.10\0"s, "1.65535.0.10"},
        {"only the marker, then the stamp", marker + "\0"s + marker + "2.3.4.5\0"s, "2.3.4.5"},
        {"three parts", marker + "1.2.3\0"s, ""},
        {"five parts", marker + "1.2.3.4.5\0"s, ""},
        {"part above 16 bits", marker + "1.2.3.65536\0"s, ""},
        {"empty part", marker + "1..3.4\0"s, ""},
        {"not ended by NUL", marker + "1.2.3.4x\0"s, ""},
        {"cut off at the end of the file", marker + "1.2.3.4"s, ""},
        {"marker without its leading NUL", "xWendimoreFileVersion=1.2.3.4\0"s, ""},
        {"nothing", ""s, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The length is passed along because the bytes contain NULs. A stamp that breaks the
        // format gives an empty version.
        EXPECT_EQ(fileVersionFromBytes(c.bytes.data(), qsizetype(c.bytes.size())), QString::fromLatin1(c.version));
    }
}

TEST(AboutText, HasItsNineLines)
{
    const QString ukraine = QStringLiteral("Peace For Ukraine\r\n1 січня 2026 четвер 02:00, Ukraine Standard Time");
    const QString tail = QStringLiteral("\r\nCurrentScreen 1920 x 1080\r\n\r\n") + WENDIMORE_COPYRIGHT + "\r\n"
        + WENDIMORE_EMAIL + "\r\n" + WENDIMORE_HOME_PAGE + "\r\n\r\n" + ukraine + "\r\n";

    // Without a version stamp the parentheses stay empty.
    EXPECT_EQ(aboutText(QStringLiteral("/opt/wendi.more/wendimore.bin"), 1920, 1080, ukraine),
              "wendimore V1.1 () Release Build\r\n/opt/wendi.more/wendimore.bin" + tail);
    // Only the last extension is cut off, so app.tar.gz shows as app.tar.
    EXPECT_EQ(aboutText(QStringLiteral("/opt/w/app.tar.gz"), 1920, 1080, ukraine),
              "app.tar V1.1 () Release Build\r\n/opt/w/app.tar.gz" + tail);
    // A leading dot is part of the name, as for the help file's name.
    EXPECT_EQ(aboutText(QStringLiteral("/opt/w/.wendimore"), 1920, 1080, ukraine),
              ".wendimore V1.1 () Release Build\r\n/opt/w/.wendimore" + tail);

    const QString self = selfPath();
    EXPECT_EQ(aboutText(self, 1920, 1080, ukraine),
              QFileInfo(self).completeBaseName() + " V1.1 (" + WENDIMORE_FILE_VERSION + ") Release Build\r\n" + self
                  + tail);
}
