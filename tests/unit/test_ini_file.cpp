// SPDX-License-Identifier: MIT
#include "platform/files.h"
#include "platform/paths.h"
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

using namespace wendimore;

namespace {

// One line per section header and key line, so a whole parse compares as one string.
std::string dump(const IniFile &ini)
{
    std::string out;
    for (const auto &s : ini.sections()) {
        out += "[" + s.name + "]\n";
        // A bare line prints as "words (no value)", so it cannot pass for "words=", whose value is
        // there but empty.
        for (const auto &e : s.entries)
            out += e.hasValue ? e.key + "=" + e.value + "\n" : e.key + " (no value)\n";
    }
    return out;
}

// Binary mode keeps \r\n and a lone \n as given on Windows too. The unnamed stream closes at the
// end of the statement, so the bytes are in the file before the next call reads it.
void writeFile(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // The {} is the end-of-stream iterator. A file that cannot be opened comes back as an empty
    // string, not as an error.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The save sequence of the settings store: keep what the file has, renew the program's sections.
void renewProgramSections(IniFile &ini)
{
    // Erasing first drops old keys and duplicates that writeValue alone would leave, and it makes
    // writeValue create the sections anew at the end, in the order of the calls below.
    for (const char *name : {"PROGRAM", "POSITION", "OPTION"})
        ini.eraseSection(name);
    ini.writeValue("PROGRAM", "Version", "V1.1");
    ini.writeValue("POSITION", "Left", "10");
    ini.writeValue("OPTION", "Length1", "85");
}

// Each test gets its own fixture object and so an empty folder of its own, which QTemporaryDir
// deletes with its content when the object goes.
class IniFileOnDisk : public ::testing::Test {
protected:
    std::string at(const std::string &name) const { return m_dir.path().toStdString() + "/" + name; }
    QTemporaryDir m_dir;
};

} // namespace

TEST(IniFileParse, ReadsSectionsAndKeyLines)
{
    const struct {
        const char *what;
        // One row holds a zero byte, so it is built with an explicit length of 19; a plain literal
        // would be cut off there.
        std::string bytes;
        std::string sections;
    } cases[] = {
        {"every kind of line break", "[A]\r\na=1\rb=2\nc=3\r\n\r\nd=4", "[A]\na=1\nb=2\nc=3\nd=4\n"},
        {"blanks and control characters are stripped", std::string(" \t[A]\x01\n\t k=v \x1F\n \0 \n", 19),
         "[A]\nk=v\n"},
        {"comments and empty lines are skipped", "[A]\n;k=1\n   ; k=2\n\n\nk=3\n", "[A]\nk=3\n"},
        {"lines before the first section are dropped", "k=1\nbare\n[A]\nk=2\n", "[A]\nk=2\n"},
        {"white space around the first = goes", "[A]\nLength1 = 85\nx=  a = b  \n", "[A]\nLength1=85\nx=a = b\n"},
        {"an empty key or value", "[A]\n=v\nk=\n=\n", "[A]\n=v\nk=\n=\n"},
        {"a line without = is a key without value", "[A]\njust words\n", "[A]\njust words (no value)\n"},
        {"the section name is stripped", "[  Name with spaces \t]\n", "[Name with spaces]\n"},
        {"an empty section name", "[]\nk=v\n", "[]\nk=v\n"},
        {"a lone bracket is a key line", "[A]\n[\n]\n[x\n", "[A]\n[ (no value)\n] (no value)\n[x (no value)\n"},
        {"a repeated name continues its first section", "[Opt]\na=1\n[B]\nb=1\n[OPT]\na=2\nc=3\n",
         "[Opt]\na=1\na=2\nc=3\n[B]\nb=1\n"},
        {"an empty file", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // For the repeated name, [OPT] matches [Opt] without regard to case, so a=2 and c=3 go
        // behind a=1 under the first spelling. Both a lines stay: merging overwrites nothing.
        EXPECT_EQ(dump(IniFile::parse(c.bytes)), c.sections);
    }
}

// [option] joins [OPTION] when the text is parsed, so Length1 has the values 10, 20 and 30 in one
// section, and the last one, 30, is read.
TEST(IniFileRead, LastValuedOccurrenceWithoutRegardToCase)
{
    // The UTF-8 mark fixes the encoding. Without it the non-ASCII names would be read in the
    // system's code page, and the lookup of "üNÏCODE" could depend on the machine.
    const IniFile ini = IniFile::parse("\xEF\xBB\xBF[OPTION]\nLength1=10\nlength1=20\nWidth1=5\nWidth1\nBare\n"
                                       "[Ünïcode]\nKéy=1\n[option]\nLENGTH1=30\n");
    const struct {
        const char *section, *key;
        std::optional<std::string> value;
    } cases[] = {
        {"OPTION", "Length1", "30"},
        {"Option", "LENGTH1", "30"},
        {"OPTION", "Width1", "5"}, // a bare line names no value
        {"OPTION", "Bare", std::nullopt},
        {"OPTION", "Missing", std::nullopt},
        {"PROGRAM", "Length1", std::nullopt},
        {"üNÏCODE", "kÉY", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // A bare line, a missing key and a missing section read alike, as std::nullopt.
        EXPECT_EQ(ini.readString(c.section, c.key), c.value);
    }
}

TEST(IniFileWrite, LayoutOfAWrittenFile)
{
    IniFile ini;
    ini.writeValue("PROGRAM", "Name", "wendimore");
    ini.writeValue("PROGRAM", "Version", "V1.1");
    // A section without entries still gets its header and the blank line that ends a section.
    ini.appendSection("EMPTY");
    ini.writeValue("OPTION", "LastPage2", "3");
    EXPECT_EQ(ini.serialize(),
              "[PROGRAM]\r\nName=wendimore\r\nVersion=V1.1\r\n\r\n"
              "[EMPTY]\r\n\r\n"
              "[OPTION]\r\nLastPage2=3\r\n\r\n");
    EXPECT_EQ(IniFile().serialize(), "");
}

TEST(IniFileWrite, WritingReplacesTheReadOccurrenceAndKeepsTheOthers)
{
    IniFile ini = IniFile::parse("[A]\nk=1\nK=2\nbare\n");
    // The write goes to the occurrence readString would return, here the last: K=2 becomes K=3 in
    // the file's spelling, and k=1 stays.
    ini.writeValue("a", "k", "3");
    // A bare line holds no value to replace, so it stays and bare=4 is added behind it.
    ini.writeValue("A", "bare", "4");
    EXPECT_EQ(ini.readString("A", "k"), "3");
    EXPECT_EQ(ini.serialize(), "[A]\r\nk=1\r\nK=3\r\nbare\r\nbare=4\r\n\r\n");
}

TEST(IniFileWrite, AValueCannotBreakIntoNewLines)
{
    IniFile ini;
    // Each \r and \n in the value becomes one space: \r\n gives two, the later \n one. Otherwise
    // the text after the break would be read back as a real [OPTION] section.
    ini.writeValue("PROGRAM", "IniFile", "/tmp/odd\r\n[OPTION]\nLength1=1");
    const IniFile back = IniFile::parse(ini.serialize());
    EXPECT_FALSE(back.hasSection("OPTION"));
    EXPECT_EQ(back.readString("PROGRAM", "IniFile"), "/tmp/odd  [OPTION] Length1=1");
}

TEST(IniFileWrite, ForeignSectionsSurviveBeforeTheProgramsOwn)
{
    // [PROGRAM] stands between foreign sections but ends up behind them, because renewing erases
    // it and appends it again; its Name=x goes with the old section. more=1 from [user] joins
    // [USER] at the top.
    IniFile ini = IniFile::parse("[USER]\nnote=before\n[PROGRAM]\nName=x\n[OPTION]\nLength1=40\nLength1=50\n"
                                 "[POSITION]\nLeft=1\n[Later]\nhand written\na=b\n[user]\nmore=1\n");
    renewProgramSections(ini);
    EXPECT_EQ(ini.serialize(),
              "[USER]\r\nnote=before\r\nmore=1\r\n\r\n"
              "[Later]\r\nhand written\r\na=b\r\n\r\n"
              "[PROGRAM]\r\nVersion=V1.1\r\n\r\n"
              "[POSITION]\r\nLeft=10\r\n\r\n"
              "[OPTION]\r\nLength1=85\r\n\r\n");
}

TEST(IniFileRoundTrip, AFileInTheWrittenLayoutComesBackByteForByte)
{
    // Bytes come back equal only if the input already has the layout serialize() writes: \r\n
    // breaks, a blank line after each section, no blanks around the =. The UTF-16 rows contain
    // zero bytes, so their lengths are given. The first has 26: 2 for the mark, 10 for the header
    // line, 6 for k= and its value, 8 for two line breaks.
    const std::string files[] = {
        // Foreign sections, duplicates and bare keys.
        "[USER]\r\ndup=1\r\ndup=2\r\nbare key\r\n\r\n[PROGRAM]\r\nVersion=V1.1\r\n\r\n",
        "\xEF\xBB\xBF[USER]\r\n\xe6\x99\x82=\xe8\xa8\x88\r\nbad utf-8=\xc3\x28\r\n\r\n",
        std::string("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\x42\x30\r\0\n\0\r\0\n\0", 26),
        std::string("\xFE\xFF\0[\0A\0]\0\r\0\n\0k\0=\xD8\x3D\xDE\x00\0\r\0\n\0\r\0\n", 28),
        "",
    };
    for (const std::string &bytes : files) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(IniFile::parse(bytes).serialize(), bytes);
    }
}

TEST(IniFileEncoding, MarksAreDetectedInOrderAndKept)
{
    // In the row with a lone surrogate, 3D D8 has no partner and the final x is half a unit. Each
    // becomes U+FFFD, so the expected value holds that character twice.
    const struct {
        const char *what;
        std::string bytes;
        TextEncoding encoding;
        std::string value; // of [A] k, as UTF-8
    } cases[] = {
        {"no mark: the system's code page", "[A]\nk=v\n", TextEncoding::CodePage, "v"},
        {"UTF-8", "\xEF\xBB\xBF[A]\nk=\xe6\x99\x82\n", TextEncoding::Utf8, "\xe6\x99\x82"},
        {"UTF-16 LE", std::string("\xFF\xFE[\0A\0]\0\n\0k\0=\0\x42\x66\n\0", 18), TextEncoding::Utf16LE,
         "\xe6\x99\x82"},
        {"UTF-16 BE", std::string("\xFE\xFF\0[\0A\0]\0\r\0k\0=\x66\x42", 16), TextEncoding::Utf16BE, "\xe6\x99\x82"},
        {"UTF-16 LE, a pair of surrogates", std::string("\xFF\xFE[\0A\0]\0\n\0k\0=\0\x3D\xD8\x00\xDE", 18),
         TextEncoding::Utf16LE, "\xF0\x9F\x98\x80"},
        {"UTF-16 LE, a lone surrogate and an odd byte", std::string("\xFF\xFE[\0A\0]\0\n\0k\0=\0\x3D\xD8x", 17),
         TextEncoding::Utf16LE, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const IniFile ini = IniFile::parse(c.bytes);
        EXPECT_EQ(ini.encoding(), c.encoding);
        // The row with a mark alone has no [A], so readString gives std::nullopt and value_or
        // turns it into the expected "".
        EXPECT_EQ(ini.readString("A", "k").value_or(""), c.value);
        // Written back with the same mark, and reading that gives the same text.
        const std::string written = ini.serialize();
        const IniFile again = IniFile::parse(written);
        EXPECT_EQ(again.encoding(), c.encoding);
        // Text is compared, not bytes: the first row goes in with \n and no closing blank line,
        // and comes out with \r\n and one.
        EXPECT_EQ(dump(again), dump(ini));
    }
}

TEST(IniFileEncoding, UnicodeValuesWrittenIntoUtf16AreEncoded)
{
    // Parsing a bare mark gives an object without sections that still remembers its encoding, and
    // serialize() puts the mark back in front.
    IniFile ini = IniFile::parse(std::string("\xFE\xFF", 2));
    ini.writeValue("A", "k", "\xe6\x99\x82");
    EXPECT_EQ(ini.serialize(), std::string("\xFE\xFF\0[\0A\0]\0\r\0\n\0k\0=\x66\x42\0\r\0\n\0\r\0\n", 26));
}

TEST(IniFileEncoding, Utf16KeepsCharactersPastTheBasicPlaneAndMarksBrokenBytes)
{
    IniFile ini = IniFile::parse(std::string("\xFF\xFE", 2));
    // \xC3 opens a two-byte sequence that x cannot continue. Only \xC3 is replaced; x must
    // survive.
    ini.writeValue("A", "k", "\xF0\x9F\x98\x80\xC3x");
    const std::string text = ini.serialize();
    EXPECT_NE(text.find(std::string("=\0\x3D\xD8\x00\xDE\xFD\xFFx\0\r\0", 12)), std::string::npos)
        << "a surrogate pair, then U+FFFD for the cut-off sequence, then the next character";
    EXPECT_EQ(IniFile::parse(text).readString("A", "k"), "\xF0\x9F\x98\x80\xEF\xBF\xBDx");
}

TEST_F(IniFileOnDisk, AMissingFileLoadsAsEmpty)
{
    // Neither a missing file nor a missing folder on the way to it counts as an error.
    for (const std::string &path : {at("missing.ini"), at("missing/dir/x.ini")}) {
        SCOPED_TRACE(path);
        const auto ini = IniFile::load(path);
        ASSERT_TRUE(ini) << ini.error();
        EXPECT_TRUE(ini->sections().empty());
    }
}

TEST_F(IniFileOnDisk, AFolderInPlaceOfTheFileCannotBeOpened)
{
    // The name exists but is no file, so it must not load as empty the way a missing file does.
    QDir().mkdir(QString::fromStdString(at("x.ini")));
    const auto ini = IniFile::load(at("x.ini"));
    ASSERT_FALSE(ini);
    EXPECT_EQ(ini.error(), "Cannot open file \"" + at("x.ini") + "\". Is a directory");
}

TEST_F(IniFileOnDisk, SaveFailuresNameTheFileAndTheReason)
{
    // A plain file stands where "file/x.ini" needs a folder.
    writeFile(at("file"), "x");
    QDir().mkdir(QString::fromStdString(at("dir.ini")));
    // The reason is the system's own text.
    const bool windows = nativePathStyle() == PathStyle::Windows;
    const struct {
        std::string path;
        const char *posixReason, *windowsReason;
    } cases[] = {
        {at("file/x.ini"), "Not a directory", "Path not found."},
        {at("dir.ini"), "Is a directory", "Is a directory"},
        {at("missing/x.ini"), "No such file or directory", "Path not found."},
    };
    IniFile ini;
    ini.writeValue("OPTION", "Length1", "85");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // save() returns an optional that is empty on success, so equality with a string also
        // shows that it failed.
        EXPECT_EQ(ini.save(c.path),
                  "Cannot create file \"" + c.path + "\". " + (windows ? c.windowsReason : c.posixReason));
    }
    EXPECT_EQ(fileBytes(at("file")), "x");
}

TEST_F(IniFileOnDisk, SavingTwiceKeepsForeignSectionsAndTheMark)
{
    const std::string path = at("named.set");
    // The closing blank line is left out here: the first save adds it, and the second must not add
    // another.
    writeFile(path, "\xEF\xBB\xBF[USER]\r\nnote=\xe6\x99\x82\r\n");
    for (int round = 0; round < 2; ++round) {
        // Loading anew feeds the second save with the output of the first, so a doubled mark or
        // section would show in the final bytes.
        auto ini = IniFile::load(path);
        ASSERT_TRUE(ini) << ini.error();
        renewProgramSections(*ini);
        ASSERT_EQ(ini->save(path), std::nullopt);
    }
    EXPECT_EQ(fileBytes(path),
              "\xEF\xBB\xBF[USER]\r\nnote=\xe6\x99\x82\r\n\r\n"
              "[PROGRAM]\r\nVersion=V1.1\r\n\r\n[POSITION]\r\nLeft=10\r\n\r\n"
              "[OPTION]\r\nLength1=85\r\n\r\n");
}

TEST_F(IniFileOnDisk, ANewFileHasNoMark)
{
    const std::string path = at("new.ini");
    auto ini = IniFile::load(path);
    ASSERT_TRUE(ini);
    renewProgramSections(*ini);
    ASSERT_EQ(ini->save(path), std::nullopt);
    EXPECT_EQ(fileBytes(path).substr(0, 9), "[PROGRAM]");
}

TEST_F(IniFileOnDisk, AnInterruptedSaveLeavesTheOldSettings)
{
    const std::string path = at("wendimore.ini");
    writeFile(path, "[OPTION]\r\nLength1=40\r\n\r\n");
    auto ini = IniFile::load(path);
    ASSERT_TRUE(ini);
    ini->writeValue("OPTION", "Length1", "85");

    // The save's bytes are on the disk, but it never got to the rename.
    const TempFile temp = writeTempBeside(path, ini->serialize());
    // An empty path means the temporary file was not written. Without this check the test would
    // pass with nothing to interrupt.
    ASSERT_FALSE(temp.path.empty()) << temp.error;

    const auto after = IniFile::load(path);
    ASSERT_TRUE(after);
    // Until the rename, path still holds the old file in full, so the 85 in the temporary file is
    // not seen.
    EXPECT_EQ(after->readString("OPTION", "Length1"), "40");
}
