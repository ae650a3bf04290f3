// SPDX-License-Identifier: MIT
#include "settings/colour_names.h"
#include "settings/value_forms.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <climits>
#include <set>

using namespace wendimore;

// Checks how option values are read from an ini file and written back: integers, booleans, colours
// and text. The first tests take the parser and the readers by themselves, with the default that
// the caller passes in. Colours follow, with their name table and error texts, and then the
// written forms. The last part joins these: one table of keys, forms and defaults drives readAll
// and writeAll, which match values to keys by position, so that a whole section can be written,
// parsed again and compared.
TEST(ParseInteger, DecimalAndHexadecimalFormsOfASigned32BitNumber)
{
    const struct {
        const char *text;
        // nullopt marks text that has to be refused as a whole: no digits, a blank, a second sign
        // or prefix, or a number that is too large.
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"85", 85},
        {"+85", 85},
        {"-85", -85},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$FF", 255},
        {"$ff", 255},
        {"xFF", 255},
        {"XfF", 255},
        {"0xFF", 255},
        {"0XFF", 255},
        {"-$10", -16},
        {"+x10", 16},
        {"-0x10", -16},
        {"$FF00000F", std::int32_t(0xFF00000Fu)}, // eight digits spell the bit pattern
        {"$FFFFFFFF", -1},
        {"-$80000000", INT_MIN},
        {"-$FFFFFFFF", 1},
        {"$000000000FF", 255}, // leading zeros do not count
        {"$100000000", std::nullopt},
        {"0x0", 0},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"1 2", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"$FG", std::nullopt},
        {"0x0x1", std::nullopt},
        {"--1", std::nullopt},
        {"yes", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Hexadecimal digits fill 32 bits that are read as signed, and a minus sign negates the
        // result: -$FFFFFFFF is -(-1) = 1. Decimal digits have to fit the signed range instead, so
        // 2147483648 is refused while $FF00000F passes.
        EXPECT_EQ(parseInteger(c.text), c.value);
    }
}

TEST(ReadValues, MissingMalformedAndPresentValues)
{
    const IniFile ini = IniFile::parse("[OPTION]\nLength1 = 150\nWidth1=abc\nWidth2=\nWidth3\nLength2=0x1F\n"
                                       "Reverse1=yes\nReverse2=0\nReverse3=2\nShow4=-1\nShow5=true\n"
                                       "Text1=  \"quoted text\"  \n");
    // The blanks around the = in the file do not reach the number, though parseInteger refuses "
    // 12" when called directly.
    EXPECT_EQ(readInteger(ini, "OPTION", "Length1", 85), 150);
    // "abc", an empty value and a key without = all give the default. It differs from call to
    // call, so a value taken from the wrong place would show.
    EXPECT_EQ(readInteger(ini, "OPTION", "Width1", 5), 5);
    EXPECT_EQ(readInteger(ini, "OPTION", "Width2", 10), 10);
    EXPECT_EQ(readInteger(ini, "OPTION", "Width3", 20), 20);
    EXPECT_EQ(readInteger(ini, "OPTION", "Length2", 80), 31);
    EXPECT_EQ(readInteger(ini, "OPTION", "Missing", -7), -7);
    EXPECT_EQ(readInteger(ini, "NOSECTION", "Length1", 85), 85);

    const struct {
        const char *key;
        bool def, value;
    } booleans[] = {
        {"Reverse1", true, true}, // "yes" is no number: the default
        {"Reverse1", false, false}, {"Reverse2", true, false}, {"Reverse3", false, true}, {"Show4", false, true},
        {"Show5", true, true},      {"Show5", false, false},   {"Missing", true, true},
    };
    for (const auto &b : booleans) {
        SCOPED_TRACE(std::string(b.key) + (b.def ? " default 1" : " default 0"));
        // Any number but 0 is true here, so 2 and -1 turn a default of false into true. Text that
        // is no number is tried with both defaults, to show that the result follows the default.
        EXPECT_EQ(readBoolean(ini, "OPTION", b.key, b.def), b.value);
    }

    // The blanks outside the quotes are trimmed, but the quotes themselves stay in the text.
    EXPECT_EQ(readText(ini, "OPTION", "Text1", "x"), "\"quoted text\"");
    EXPECT_EQ(readText(ini, "OPTION", "Missing", "x"), "x");
}

TEST(ReadValues, ALowerCaseFileWithOneKeyLeavesTheOthersAtTheirDefaults)
{
    const IniFile ini = IniFile::parse("[option]\r\nlength1 = 150\r\n");
    // Section and key are found whatever their case, and the CR of the line end does not spoil the
    // number.
    EXPECT_EQ(readInteger(ini, "OPTION", "Length1", 85), 150);
    EXPECT_EQ(readInteger(ini, "OPTION", "Width1", 5), 5);
    EXPECT_TRUE(readBoolean(ini, "OPTION", "Reverse1", true));
    EXPECT_EQ(readColour(ini, "OPTION", "Color1", 0x000000FF).value(), 0x000000FFu);
}

TEST(ReadValues, TheLaterOfTwoOptionSectionsWins)
{
    const IniFile ini = IniFile::parse("[OPTION]\nLength1=10\nWidth1=3\n[USER]\nLength1=1\n[Option]\nLength1=20\n");
    // The sections are merged key by key: Length1 comes from the later one (20), while Width1,
    // which only the first one has, is still 3.
    EXPECT_EQ(readInteger(ini, "OPTION", "Length1", 85), 20);
    EXPECT_EQ(readInteger(ini, "OPTION", "Width1", 5), 3);
}

TEST(Colours, ReadByNameOrNumberAndWrittenByNameWhenThereIsOne)
{
    const struct {
        const char *value;
        TColor colour;
        const char *written;
    } cases[] = {
        {"clRed", 0x000000FF, "clRed"},         {"255", 0x000000FF, "clRed"},
        {"$00FFBF4F", 0x00FFBF4F, "$00FFBF4F"}, {"0x00FFBF4F", 0x00FFBF4F, "$00FFBF4F"},
        {"16760655", 0x00FFBF4F, "$00FFBF4F"},  {"$ffbf4f", 0x00FFBF4F, "$00FFBF4F"},
        {"clbtnface", clBtnFace, "clBtnFace"},  {"CLWINDOWTEXT", clWindowText, "clWindowText"},
        {"$FF00000F", clBtnFace, "clBtnFace"},  {"-16777201", clBtnFace, "clBtnFace"},
        {"$FF000019", 0xFF000019, "$FF000019"}, // system colour 25 has no name
        {"clNone", clNone, "clNone"},           {"536870912", clDefault, "clDefault"},
        {"-1", 0xFFFFFFFF, "$FFFFFFFF"},        {"$12abcdef", 0x12ABCDEF, "$12ABCDEF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const IniFile ini = IniFile::parse(std::string("[OPTION]\nColor1=") + c.value + "\n");
        const auto read = readColour(ini, "OPTION", "Color1", clWhite);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, c.colour);

        IniFile out;
        // The spelling that was read is not kept: 255 becomes 0x000000FF and is written as clRed,
        // while 16760655 has no name and is written as $ with eight upper-case digits.
        writeColour(out, "OPTION", "Color1", *read);
        EXPECT_EQ(out.serialize(), std::string("[OPTION]\r\nColor1=") + c.written + "\r\n\r\n");
    }
}

TEST(Colours, AValueThatIsNeitherNameNorNumberIsAnError)
{
    const IniFile ini = IniFile::parse("[OPTION]\nColor1=reddish\nColor2=\nColor3\nColor4=clRed2\n");
    const struct {
        const char *key;
        // nullopt means that the read succeeds with the default. Color2 and Color3 differ here,
        // unlike with readInteger: an empty value after = is an error, a key without = counts as
        // missing.
        std::optional<std::string> error;
    } cases[] = {
        {"Color1", "'reddish' is not a valid integer value"},
        {"Color2", "'' is not a valid integer value"},
        {"Color3", std::nullopt}, // no value: the default
        {"Color4", "'clRed2' is not a valid integer value"},
        {"Color5", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const auto read = readColour(ini, "OPTION", c.key, 0x00FFBF4F);
        if (c.error) {
            ASSERT_FALSE(read);
            EXPECT_EQ(read.error(), *c.error);
        } else {
            ASSERT_TRUE(read);
            EXPECT_EQ(*read, 0x00FFBF4Fu);
        }
    }
}

TEST(Colours, TheNameTableHasFiftyTwoDistinctNamesAndValues)
{
    std::set<TColor> values;
    std::set<std::string> names;
    int count = 0;
    for (auto *c = colourNamesBegin(); c != colourNamesEnd(); ++c, ++count) {
        values.insert(c->value);
        names.insert(std::string(c->name));
        // Both directions have to work for each entry, which is possible only while no two names
        // share a value.
        EXPECT_EQ(colourText(c->value), c->name);
        EXPECT_EQ(colourByName(c->name), c->value);
    }
    EXPECT_EQ(count, 52);
    // The sets drop duplicates, so sizes equal to the count prove that names and values are
    // distinct.
    EXPECT_EQ(values.size(), 52u);
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(colourByName("clMedGray"), 0x00A4A0A0u);
    EXPECT_EQ(colourByName("clHotLight"), 0xFF00001Au);
    EXPECT_EQ(colourByName("clMenuBar"), 0xFF00001Eu);
    EXPECT_EQ(colourByName("clSkyBlue"), 0x00F0CAA6u);
}

TEST(WrittenForms, IntegersAndBooleans)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(200), "200");
    EXPECT_EQ(integerText(-35), "-35");
    // INT_MIN has no positive counterpart in 32 bits, so a writer that negates in that type first
    // would overflow.
    EXPECT_EQ(integerText(INT_MIN), "-2147483648");
    EXPECT_EQ(booleanText(true), "1");
    EXPECT_EQ(booleanText(false), "0");
}

TEST(WrittenForms, LastCloseIsTheDateAndTheTimeUnlessItIsMidnight)
{
    const QDate date(2026, 3, 4);
    // The expected date is built with the system locale, so the test does not depend on one date
    // format.
    const std::string dateText = QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
    ASSERT_FALSE(dateText.empty());

    EXPECT_EQ(lastCloseText(QDateTime(date, QTime(0, 0))), dateText);

    const std::string withTime = lastCloseText(QDateTime(date, QTime(5, 6, 7)));
    EXPECT_EQ(withTime.substr(0, dateText.size() + 1), dateText + " ");
    // The hour and minute are 5 and 6, so that 07 points to the seconds.
    EXPECT_NE(withTime.find("07"), std::string::npos) << withTime << ": the long form has seconds";

    // A millisecond past midnight is not midnight.
    EXPECT_GT(lastCloseText(QDateTime(date, QTime(0, 0, 0, 1))).size(), dateText.size());
}

namespace {

// Chooses the reader and the writer that a key goes through in readAll and writeAll.
enum class Form {
    Integer,
    Boolean,
    Colour
};
struct KeyDefault {
    const char *key;
    Form form;
    // Wide enough for a negative integer as well as a colour up to 0xFFFFFFFF, so both kinds fit
    // one list without changing value.
    std::int64_t value;
};

// The clock's keys of OPTION in their written order, with their defaults.
const KeyDefault kOptionDefaults[] = {
    {"Left0", Form::Integer, 0},
    {"Top0", Form::Integer, 0},
    {"Width0", Form::Integer, 200},
    {"Height0", Form::Integer, 200},
    {"Reverse1", Form::Boolean, 1},
    {"Length1", Form::Integer, 85},
    {"Width1", Form::Integer, 5},
    {"Color1", Form::Colour, 0x000000FF},
    {"Reverse2", Form::Boolean, 0},
    {"Length2", Form::Integer, 80},
    {"Width2", Form::Integer, 10},
    {"Color2", Form::Colour, 0x0000FF00},
    {"Reverse3", Form::Boolean, 0},
    {"Length3", Form::Integer, 40},
    {"Width3", Form::Integer, 20},
    {"Color3", Form::Colour, 0x00FF0000},
    {"Show4", Form::Boolean, 1},
    {"Expand4", Form::Boolean, 0},
    {"Length4", Form::Integer, 15},
    {"Width4", Form::Integer, 5},
    {"Color4", Form::Colour, 0x00808080},
    {"Show5", Form::Boolean, 1},
    {"Show51", Form::Boolean, 1},
    {"Show52", Form::Boolean, 0},
    {"Show53", Form::Boolean, 0},
    {"Width5", Form::Integer, 15},
    {"Color5", Form::Colour, 0x00FFBF4F},
    {"Random7", Form::Boolean, 0},
    {"Random71", Form::Integer, 10},
    {"TransParent7", Form::Boolean, 0},
    {"SetColor7", Form::Boolean, 1},
    {"Color7", Form::Colour, 0x00FFFFFF},
    {"Brush8", Form::Integer, 0},
    {"AlphaBlend62", Form::Boolean, 0},
    {"AlphaBlendValue62", Form::Integer, 50},
    {"AlphaBlend63", Form::Boolean, 0},
    {"StayOnTop9", Form::Boolean, 0},
    {"Square9", Form::Boolean, 0},
    {"ShowHint9", Form::Boolean, 0},
    {"ShowBoth9", Form::Boolean, 1},
    {"Maximize9", Form::Boolean, 0},
    {"LastPage1", Form::Integer, 0},
    {"LastPage2", Form::Integer, 0},
};

// Reads every key of the table with its default, as the loader does.
std::vector<std::int64_t> readAll(const IniFile &ini)
{
    // Holds one value per table entry in table order; writeAll relies on that position to find the
    // key again.
    std::vector<std::int64_t> values;
    for (const auto &k : kOptionDefaults) {
        switch (k.form) {
        case Form::Integer: values.push_back(readInteger(ini, "OPTION", k.key, std::int32_t(k.value))); break;
        // The bool is stored as 0 or 1, the same numbers the table uses for its boolean defaults.
        case Form::Boolean: values.push_back(readBoolean(ini, "OPTION", k.key, k.value != 0)); break;
        case Form::Colour: values.push_back(readColour(ini, "OPTION", k.key, TColor(k.value)).value()); break;
        }
    }
    return values;
}

// Replaces the whole section: its old keys are erased first, then the new ones are added in table
// order, which becomes their order in the file. The index into values also picks the table entry,
// so values must not be longer than the table.
void writeAll(IniFile &ini, const std::vector<std::int64_t> &values)
{
    ini.eraseSection("OPTION");
    for (size_t i = 0; i < values.size(); ++i) {
        const auto &k = kOptionDefaults[i];
        switch (k.form) {
        case Form::Integer: writeInteger(ini, "OPTION", k.key, std::int32_t(values[i])); break;
        case Form::Boolean: writeBoolean(ini, "OPTION", k.key, values[i] != 0); break;
        case Form::Colour: writeColour(ini, "OPTION", k.key, TColor(values[i])); break;
        }
    }
}

} // namespace

TEST(OptionSection, AnEmptyFileGivesTheDefaultsWhichAreWrittenInTheKnownLayout)
{
    // No key is present, so each reader has to hand back the default it was given, unchanged by
    // its form.
    const std::vector<std::int64_t> defaults = readAll(IniFile::parse(""));
    for (size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(defaults[i], kOptionDefaults[i].value) << kOptionDefaults[i].key;

    IniFile ini;
    writeAll(ini, defaults);
    const std::string text = ini.serialize();
    const std::string head = "[OPTION]\r\nLeft0=0\r\nTop0=0\r\nWidth0=200\r\nHeight0=200\r\n"
                             "Reverse1=1\r\nLength1=85\r\nWidth1=5\r\nColor1=clRed\r\n";
    // The head covers all three forms and the order of the first keys, so moving an entry in the
    // table breaks it.
    EXPECT_EQ(text.substr(0, head.size()), head);
    // The line ends on both sides make this match a complete line, not a part of a longer key or
    // value.
    EXPECT_NE(text.find("\r\nColor5=$00FFBF4F\r\n"), std::string::npos);
    const std::string tail = "\r\nLastPage2=0\r\n\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // This time the values come from keys that are present, so the written forms have to parse
    // back to the same numbers.
    EXPECT_EQ(readAll(IniFile::parse(text)), defaults);
}

TEST(OptionSection, ValuesSurviveAWriteAndARead)
{
    std::vector<std::int64_t> values;
    int n = 0;
    for (const auto &k : kOptionDefaults) {
        ++n;
        switch (k.form) {
        // Gives negative and positive numbers that differ from the defaults: Left0 is entry 1 and
        // gets -1000, Top0 is entry 2 and gets 2.
        case Form::Integer: values.push_back(n % 2 ? -n * 1000 : n); break;
        // The opposite of the default, so a key that was lost on the way would show.
        case Form::Boolean: values.push_back(k.value ? 0 : 1); break;
        // Each colour gets its own multiple: Color1 is entry 8 and gets 0x00081018.
        case Form::Colour: values.push_back(0x00010203 * n); break;
        }
    }
    // A foreign section and an outdated key are there beforehand, to show what writeAll keeps and
    // what it removes.
    IniFile ini = IniFile::parse("[USER]\nkeep=1\n[OPTION]\nold=gone\n");
    writeAll(ini, values);
    const IniFile back = IniFile::parse(ini.serialize());
    EXPECT_EQ(readAll(back), values);
    // Only OPTION is erased, so the other section comes through the write untouched.
    EXPECT_EQ(back.readString("USER", "keep"), "1");
    EXPECT_EQ(back.readString("OPTION", "old"), std::nullopt);
}
