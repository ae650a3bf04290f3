// SPDX-License-Identifier: MIT
// Settings files without a mark outside Windows: UTF-8, and the bytes of any other code page are
// kept as they are.
#include "settings/ini_file.h"

#include <gtest/gtest.h>

using namespace wendimore;

TEST(IniFileWithoutMark, KeepsTheBytesOfAnyCodePage)
{
    // Shift JIS, Latin-1 (whose "\xe9]" would be one character in Shift JIS) and UTF-8.
    const std::string file = "[\x93\xfa\x96\x7b\x8c\xea]\r\n\x83\x4c\x81\x5b=\x92\x6c\r\n\r\n"
                             "[latin1 \xe9t\xe9]\r\nk=\xff\x80\r\n\r\n[A]\r\nk=\xe6\x99\x82\r\n\r\n";
    const IniFile ini = IniFile::parse(file);
    EXPECT_EQ(ini.readString("\x93\xfa\x96\x7b\x8c\xea", "\x83\x4c\x81\x5b"), "\x92\x6c");
    EXPECT_EQ(ini.readString("latin1 \xe9t\xe9", "k"), "\xff\x80");
    EXPECT_EQ(ini.readString("A", "k"), "\xe6\x99\x82");
    EXPECT_EQ(ini.serialize(), file);
}

TEST(IniFileWithoutMark, ANewFileIsUtf8WithoutAMark)
{
    IniFile ini;
    ini.writeValue("PROGRAM", "Path", "/home/\xe6\x99\x82\xe8\xa8\x88 \xF0\x9F\x98\x80");
    EXPECT_EQ(ini.serialize(), "[PROGRAM]\r\nPath=/home/\xe6\x99\x82\xe8\xa8\x88 \xF0\x9F\x98\x80\r\n\r\n");
}
