/*
 * Checks the file layer and the path lookups on a real POSIX file system. Each FilesTest case
 * works in a temporary folder of its own: it builds paths with at(), stages files, folders and
 * links directly, and then calls the function under test. Contents are read back with fileBytes()
 * and not with the layer's own reader, while entries() shows whether stray files remain. The tests
 * for the configuration folder change environment variables through EnvOverride, which puts them
 * back at the end of each row.
 */
#include "platform/files.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace wendimore;

namespace {

// The stream is a temporary that closes at the end of the statement, so the bytes can be read as
// soon as this returns.
void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// GoogleTest builds a new fixture object for each test, so m_dir starts empty every time and is
// deleted with the object.
class FilesTest : public ::testing::Test {
protected:
    std::string at(const std::string &name) const { return m_dir.path().toStdString() + "/" + name; }
    // Sorted so that comparisons don't depend on the order in which the folder is read. Subfolders
    // are not listed, so tests that make some expect only file names here.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names = listFiles(m_dir.path().toStdString(), "*");
        std::sort(names.begin(), names.end());
        return names;
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FilesTest, FolderExistsOnlyForDirectoriesAndFollowsLinks)
{
    ::mkdir(at("dir").c_str(), 0777);
    writeFile(at("file"), "x");
    ::symlink(at("dir").c_str(), at("link").c_str());
    ::symlink(at("gone").c_str(), at("dangling").c_str());

    EXPECT_TRUE(folderExists(at("dir")));
    EXPECT_TRUE(folderExists(at("link")));
    EXPECT_FALSE(folderExists(at("file")));
    EXPECT_FALSE(folderExists(at("dangling")));
    EXPECT_FALSE(folderExists(at("missing")));
    EXPECT_FALSE(folderExists(""));
}

// The second call has nothing left to create and must still report success.
TEST_F(FilesTest, ForceFoldersCreatesEveryMissingParent)
{
    EXPECT_TRUE(forceFolders(at("a/b/c")));
    EXPECT_TRUE(folderExists(at("a/b/c")));
    EXPECT_TRUE(forceFolders(at("a/b/c/"))) << "an existing folder, with a trailing separator";
}

// Covers a file as the last part of the path and as a parent of it; neither attempt may touch its
// contents.
TEST_F(FilesTest, ForceFoldersFailsWhenAFileIsInTheWay)
{
    writeFile(at("file"), "x");
    EXPECT_FALSE(forceFolders(at("file")));
    EXPECT_FALSE(forceFolders(at("file/sub")));
    EXPECT_EQ(fileBytes(at("file")), "x");
}

// The pattern has to cover the whole name, so "a.set.bak" fails for "*.set", and "*" may stand for
// nothing, so ".set" passes. "été" is five bytes in UTF-8 but three characters, hence three
// question marks match and five do not.
TEST(MatchesPattern, WildcardsWithoutRegardToCase)
{
    const struct {
        const char *name, *pattern;
        bool matches;
    } cases[] = {
        {"Sample.set", "*.set", true},
        {"SAMPLE.SET", "*.set", true},
        {".set", "*.set", true},
        {"a.set.bak", "*.set", false},
        {"a.settings", "*.set", false},
        {"aset", "*.set", false},
        {"a.b.set", "*.set", true},
        {"x1.set", "x?.set", true},
        {"x12.set", "x?.set", false},
        {"ÉTÉ.SET", "été.set", true},
        {"été.set", "???.set", true}, // "?" is one character, not one byte
        {"été.set", "?????.set", false},
        {"\xE9t\xE9.set", "???.set", true}, // not UTF-8: each byte is a character
        {"\xE9.set", "é.set", false},
        {"anything", "*", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches);
    }
}

// "folder.set" fits the pattern but is a folder and is left out; "linked.set" is a link to a
// regular file and counts. A missing folder gives an empty list.
TEST_F(FilesTest, ListFilesGivesMatchingFilesOnlyAndNotThoseOfSubfolders)
{
    writeFile(at("one.set"), "1");
    writeFile(at("TWO.SET"), "2");
    writeFile(at("three.ini"), "3");
    ::mkdir(at("folder.set").c_str(), 0777);
    ::mkdir(at("sub").c_str(), 0777);
    writeFile(at("sub/four.set"), "4");
    ::symlink(at("one.set").c_str(), at("linked.set").c_str());

    std::vector<std::string> names = listFiles(m_dir.path().toStdString(), "*.set");
    std::sort(names.begin(), names.end());
    // Byte order puts capitals before small letters, so "TWO.SET" comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"TWO.SET", "linked.set", "one.set"}));
    EXPECT_TRUE(listFiles(at("missing"), "*.set").empty());
}

// The old target is longer than the source: overwriting without truncating would leave its tail
// behind.
TEST_F(FilesTest, CopyReplacesAnExistingTarget)
{
    writeFile(at("from"), "new contents");
    writeFile(at("to"), "old contents that are longer");
    EXPECT_EQ(copyFileReplacing(at("from"), at("to")), std::nullopt);
    EXPECT_EQ(fileBytes(at("to")), "new contents");
    EXPECT_EQ(fileBytes(at("from")), "new contents");
}

// A result of nullopt means success; otherwise it holds the system's message. The rows run in one
// folder, so the checks after the loop show that none of the failures altered or created anything.
TEST_F(FilesTest, CopyFailuresCarryTheSystemsReason)
{
    writeFile(at("from"), "x");
    writeFile(at("file"), "y");
    ::mkdir(at("dir").c_str(), 0777);
    writeFile(at("dir/inside"), "z");

    const struct {
        const char *what;
        std::string from, to, reason;
    } cases[] = {
        {"missing source", at("missing"), at("to"), "No such file or directory"},
        {"source is a folder", at("dir"), at("to"), "Is a directory"},
        {"target folder is a file", at("from"), at("file/to"), "Not a directory"},
        {"target is a folder", at("from"), at("dir"), "Is a directory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(copyFileReplacing(c.from, c.to), c.reason);
    }
    EXPECT_EQ(fileBytes(at("file")), "y");
    EXPECT_EQ(fileBytes(at("dir/inside")), "z");
    EXPECT_EQ(entries(), (std::vector<std::string>{"file", "from"})) << "no temporary file is left behind";
}

// A file put in place by a rename brings its own mode along, so the save must carry over the old
// one, here 0640.
TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndKeepsItsMode)
{
    writeFile(at("f"), "old old old old");
    ::chmod(at("f").c_str(), 0640);
    EXPECT_EQ(writeFileAtomically(at("f"), "new"), std::nullopt);
    EXPECT_EQ(fileBytes(at("f")), "new");
    struct stat st;
    ASSERT_EQ(::stat(at("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), std::vector<std::string>{"f"});
}

// Renaming onto the link's own path would turn the link into a plain file. lstat looks at the link
// itself, where stat would follow it.
TEST_F(FilesTest, AtomicWriteThroughALinkKeepsTheLink)
{
    ::mkdir(at("real").c_str(), 0777);
    writeFile(at("real/f"), "old");
    ::symlink(at("real/f").c_str(), at("link").c_str());
    EXPECT_EQ(writeFileAtomically(at("link"), "new"), std::nullopt);
    struct stat st;
    ASSERT_EQ(::lstat(at("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(fileBytes(at("real/f")), "new");
}

// A save has two halves, writeTempBeside and replaceWithTemp; stopping between them stages the
// crash.
TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldFileWhole)
{
    writeFile(at("f"), "the old settings");
    // The new bytes reach the disk, but the process dies before the rename.
    const TempFile temp = writeTempBeside(at("f"), "the new settings");
    ASSERT_FALSE(temp.path.empty()) << temp.error;
    EXPECT_EQ(fileBytes(temp.path), "the new settings");
    EXPECT_EQ(fileBytes(at("f")), "the old settings");

    // Completing it later replaces the file in one step.
    EXPECT_EQ(replaceWithTemp(temp.path, at("f")), std::nullopt);
    EXPECT_EQ(fileBytes(at("f")), "the new settings");
    EXPECT_EQ(entries(), std::vector<std::string>{"f"});
}

// A file cannot be renamed over a folder. The test asks for some reason but does not fix its
// wording.
TEST_F(FilesTest, AFailedRenameRemovesTheTemporaryFile)
{
    ::mkdir(at("target").c_str(), 0777);
    writeFile(at("target/keep"), "k");
    const auto reason = writeFileAtomically(at("target"), "bytes");
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->empty());
    EXPECT_EQ(entries(), std::vector<std::string>{}) << "only the folder remains";
    EXPECT_EQ(fileBytes(at("target/keep")), "k");
}

// A path below a plain file counts as missing too, while a folder is an error. The length 3 is
// needed to keep the zero byte, since a plain literal would end after "a".
TEST_F(FilesTest, ReadWholeFileTellsMissingFromUnreadable)
{
    writeFile(at("f"), std::string("a\0b", 3));
    writeFile(at("file"), "x");
    ::mkdir(at("dir").c_str(), 0777);

    const FileRead ok = readWholeFile(at("f"));
    EXPECT_EQ(ok.bytes, std::string("a\0b", 3));
    EXPECT_FALSE(ok.error || ok.missing);

    EXPECT_TRUE(readWholeFile(at("missing")).missing);
    EXPECT_TRUE(readWholeFile(at("file/below")).missing);
    const FileRead dir = readWholeFile(at("dir"));
    EXPECT_FALSE(dir.missing);
    EXPECT_EQ(dir.error, "Is a directory");
}

namespace {

// Sets or unsets an environment variable for the lifetime of the object.
class EnvOverride {
public:
    EnvOverride(const char *name, const char *value) : m_name(name)
    {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char *old = std::getenv(name))
            m_old = old;
        // A null value removes the variable, which is different from setting it to an empty
        // string; the table below uses both.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvOverride() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char *m_name;
    std::optional<std::string> m_old;
};

} // namespace

// A relative or empty XDG_CONFIG_HOME is ignored, and a slash at the end of HOME does not become a
// double slash.
TEST(ConfigHome, AbsoluteXdgConfigHomeElseConfigUnderHome)
{
    const struct {
        const char *xdg, *home, *expected;
    } cases[] = {
        {"/xdg/config", "/home/me", "/xdg/config"},
        {"relative/config", "/home/me", "/home/me/.config"},
        {"", "/home/me/", "/home/me/.config"},
        {nullptr, "/home/me", "/home/me/.config"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        EnvOverride xdg("XDG_CONFIG_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(configHome(), c.expected);
    }
}

// The expected name is that of the test program, so renaming that build target means changing it
// here.
TEST(ExecutablePath, IsTheRunningProgram)
{
    const std::string path = executablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(path.substr(path.find_last_of('/') + 1), "wendimore_unit_tests");
    EXPECT_EQ(::access(path.c_str(), X_OK), 0);
}

// With 255 bytes the name leaves no room for a suffix, so the temporary file cannot simply be
// called after the whole target name.
TEST_F(FilesTest, AtomicWriteWorksForANameAtTheSystemsLimit)
{
    const std::string name(255, 'n');
    EXPECT_EQ(writeFileAtomically(at(name), "x"), std::nullopt);
    EXPECT_EQ(fileBytes(at(name)), "x");
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}
