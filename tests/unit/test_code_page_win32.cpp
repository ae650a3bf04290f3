// SPDX-License-Identifier: MIT
// Settings files without a mark on Windows: text in the ANSI code page, as the system's profile
// functions read and write it, and UTF-16 where that code page cannot hold the text.
#include "platform/win32/code_page.h"
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace wendimore;

TEST(CodePage, ConvertsBothWaysOrSaysItCannot)
{
    const struct {
        const char *what;
        unsigned codePage;
        std::string text; // UTF-8
        std::optional<std::string> bytes;
    } cases[] = {
        {"Japanese folder", 932, "C:\\\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xBF\xE3\x83\x96\xE3\x83\xAB \xE6\x99\x82\xE8\xA8\x88\\",
         "C:\\\x83\x7C\x81\x5B\x83\x5E\x83\x75\x83\x8B \x8E\x9E\x8C\x76\\"},
        // A trail byte that is a backslash ("ソ", "表") stays part of its character.
        {"trail byte 0x5C", 932, "\xE3\x82\xBD\\\xE8\xA1\xA8\\", "\x83\x5C\\\x95\x5C\\"},
        {"half-width katakana", 932, "\xEF\xBD\xB6\xEF\xBE\x85", "\xB6\xC5"},
        {"Latin accents", 1252, "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},
        {"plain ASCII anywhere", 932, "Left0=-10", "Left0=-10"},
        {"UTF-8 as the code page", CP_UTF8, "\xE6\x99\x82\xF0\x9F\x98\x80", "\xE6\x99\x82\xF0\x9F\x98\x80"},
        {"empty", 932, "", ""},
        // No stand-in: a look-alike ("e") or the default character would read back as another text.
        {"accent outside the Japanese page", 932, "Caf\xC3\xA9", std::nullopt},
        {"Japanese outside the Western page", 1252, "\xE6\x99\x82", std::nullopt},
        {"Korean outside the Japanese page", 932, "\xEC\x8B\x9C\xEA\xB3\x84", std::nullopt},
        {"past the basic plane", 932, "\xF0\x9F\x98\x80", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8ToCodePage(c.codePage, c.text), c.bytes);
        if (c.bytes) {
            EXPECT_EQ(codePageToUtf8(c.codePage, *c.bytes), c.text);
        }
    }
}

TEST(CodePage, AFileTheCodePageCannotHoldIsWrittenWholeAsUtf16)
{
    if (GetACP() == CP_UTF8)
        GTEST_SKIP() << "the ANSI code page is UTF-8, which holds every character";
    // Korean and an emoji: in no ANSI code page but UTF-8.
    const std::string folder = "C:\\\xEC\x8B\x9C\xEA\xB3\x84 \xF0\x9F\x98\x80";
    IniFile ini = IniFile::parse("[USER]\r\nnote=plain\r\n");
    ASSERT_EQ(ini.encoding(), TextEncoding::CodePage);
    ini.writeValue("PROGRAM", "Path", folder);
    const std::string written = ini.serialize();
    ASSERT_EQ(written.substr(0, 2), "\xFF\xFE");
    const IniFile back = IniFile::parse(written);
    EXPECT_EQ(back.encoding(), TextEncoding::Utf16LE) << "and so at every later save";
    EXPECT_EQ(back.readString("PROGRAM", "Path"), folder);
    EXPECT_EQ(back.readString("USER", "note"), "plain");
}
