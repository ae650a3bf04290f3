// SPDX-License-Identifier: MIT
#include "base/text_case.h"

#include <gtest/gtest.h>

using namespace wendimore;

// Checks UTF-8 decoding, validation and case folding against fixed byte strings. One table drives
// both the decoder and the validator, so the two have to agree on what is well-formed. Folding is
// tried on valid and on invalid text, since the second keeps its non-ASCII bytes untouched.
TEST(DecodeUtf8, TakesOneWellFormedSequenceAndRejectsTheRest)
{
    const struct {
        const char *what;
        std::string text;
        char32_t code; // 0: not well-formed
        size_t length;
    } cases[] = {
        {"ASCII", "a!", U'a', 1},
        {"two bytes", "\xC3\xA9x", U'\u00E9', 2},
        {"three bytes", "\xE6\x99\x82", U'\u6642', 3},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"the last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"empty", "", 0, 0},
        {"a stray continuation byte", "\x80", 0, 0},
        {"overlong two bytes", "\xC0\xAF", 0, 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
        {"overlong four bytes", "\xF0\x80\x80\xAF", 0, 0},
        {"a surrogate", "\xED\xA0\x80", 0, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"cut short", "\xE6\x99", 0, 0},
        {"a continuation byte missing", "\xE6\x99x", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = decodeUtf8(c.text);
        if (c.code == 0) {
            EXPECT_FALSE(decoded);
            // Empty text decodes to nothing yet counts as valid, so "empty" is the one row without
            // a code that has to pass here.
            EXPECT_EQ(isValidUtf8(c.text), c.text.empty());
            continue;
        }
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->code, c.code);
        EXPECT_EQ(decoded->length, c.length);
    }
    EXPECT_TRUE(isValidUtf8("a\xC3\xA9\xE6\x99\x82\xF0\x9F\x98\x80"));
    // A lead byte with nothing after it spoils the whole text, although "abc" is fine.
    EXPECT_FALSE(isValidUtf8("abc\xC3"));
}

TEST(FoldCase, UnicodeWhenValidElseOnlyAsciiLetters)
{
    EXPECT_EQ(foldCase("ÉTÉ.Set"), "été.set");
    // 0xC9 announces a two-byte sequence but 'T' is no continuation byte, so only the T is folded.
    EXPECT_EQ(foldCase("\xC9T\xC9"), "\xC9t\xC9") << "Latin-1 bytes stay as they are";
    EXPECT_TRUE(sameIgnoringCase("clRed", "CLRED"));
    EXPECT_TRUE(sameIgnoringCase("Ärger", "äRGER"));
    EXPECT_FALSE(sameIgnoringCase("clRed", "clRe"));
}
