// SPDX-License-Identifier: MIT
#include "platform/files.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wendimore;

namespace {

// Closing happens when the temporary stream dies at the end of the statement, before any check can
// read the file.
void writeFile(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads in binary mode and independently of readWholeFile, so a fault in the file layer cannot
// hide itself. An absent file reads as an empty string.
std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every test gets a fresh object and with it a fresh, empty folder, which the QTemporaryDir member
// deletes at the end.
class FilesTest : public ::testing::Test {
protected:
    std::string at(const std::string &name) const { return m_dir.path().toStdString() + "/" + name; }
    // Lists files but no subfolders, in sorted order, so that a test can compare the whole folder
    // with a fixed list and notice anything left behind.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names = listFiles(m_dir.path().toStdString(), "*");
        std::sort(names.begin(), names.end());
        return names;
    }
    QTemporaryDir m_dir;
};

} // namespace

// A link counts as whatever it leads to: one to a folder is accepted, one to nothing is refused.
// The links are asserted, since a link that was never made would also give false for "dangling".
TEST_F(FilesTest, FolderExistsOnlyForDirectoriesAndFollowsLinks)
{
    ::mkdir(at("dir").c_str(), 0777);
    writeFile(at("file"), "x");
    ASSERT_EQ(::symlink(at("dir").c_str(), at("link").c_str()), 0);
    ASSERT_EQ(::symlink(at("gone").c_str(), at("dangling").c_str()), 0);

    EXPECT_TRUE(folderExists(at("dir")));
    EXPECT_TRUE(folderExists(at("link")));
    EXPECT_FALSE(folderExists(at("file")));
    EXPECT_FALSE(folderExists(at("dangling")));
    EXPECT_FALSE(folderExists(at("missing")));
    EXPECT_FALSE(folderExists(""));
}

// None of the three levels exists at first, and the repeated call shows that an existing path is a
// success and not an error.
TEST_F(FilesTest, ForceFoldersCreatesEveryMissingParent)
{
    EXPECT_TRUE(forceFolders(at("a/b/c")));
    EXPECT_TRUE(folderExists(at("a/b/c")));
    EXPECT_TRUE(forceFolders(at("a/b/c/"))) << "an existing folder, with a trailing separator";
}

// The obstacle stands once at the end of the path and once in its middle. It must not be replaced
// by a folder, hence the check of its contents.
TEST_F(FilesTest, ForceFoldersFailsWhenAFileIsInTheWay)
{
    writeFile(at("file"), "x");
    EXPECT_FALSE(forceFolders(at("file")));
    EXPECT_FALSE(forceFolders(at("file/sub")));
    EXPECT_EQ(fileBytes(at("file")), "x");
}

// Case is folded beyond ASCII, as É against é shows. A name that is not valid UTF-8 is matched
// byte by byte: "\xE9t\xE9" has three bytes and fits three question marks, but its lone byte E9
// does not equal the two-byte é of a pattern.
TEST(MatchesPattern, WildcardsWithoutRegardToCase)
{
    const struct {
        const char *name, *pattern;
        bool matches;
    } cases[] = {
        {"Sample.set", "*.set", true},   {"SAMPLE.SET", "*.set", true},
        {".set", "*.set", true},         {"a.set.bak", "*.set", false},
        {"a.settings", "*.set", false},  {"aset", "*.set", false},
        {"a.b.set", "*.set", true},      {"x1.set", "x?.set", true},
        {"x12.set", "x?.set", false},    {"ÉTÉ.SET", "été.set", true},
        {"été.set", "???.set", true},                                        // "?" is one character, not one byte
        {"été.set", "?????.set", false}, {"\xE9t\xE9.set", "???.set", true}, // not UTF-8: each byte is a character
        {"\xE9.set", "é.set", false},    {"anything", "*", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches);
    }
}

// Only entries directly in the folder count, so "sub/four.set" is missing from the result, and so
// is the folder named "folder.set". The link is listed under its own name, not that of its target.
TEST_F(FilesTest, ListFilesGivesMatchingFilesOnlyAndNotThoseOfSubfolders)
{
    writeFile(at("one.set"), "1");
    writeFile(at("TWO.SET"), "2");
    writeFile(at("three.ini"), "3");
    ::mkdir(at("folder.set").c_str(), 0777);
    ::mkdir(at("sub").c_str(), 0777);
    writeFile(at("sub/four.set"), "4");
    ASSERT_EQ(::symlink(at("one.set").c_str(), at("linked.set").c_str()), 0);

    std::vector<std::string> names = listFiles(m_dir.path().toStdString(), "*.set");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TWO.SET", "linked.set", "one.set"}));
    EXPECT_TRUE(listFiles(at("missing"), "*.set").empty());
}

// The shorter new contents would show a leftover tail if the target were not cut to length, and
// the source must come through unchanged.
TEST_F(FilesTest, CopyReplacesAnExistingTarget)
{
    writeFile(at("from"), "new contents");
    writeFile(at("to"), "old contents that are longer");
    EXPECT_EQ(copyFileReplacing(at("from"), at("to")), std::nullopt);
    EXPECT_EQ(fileBytes(at("to")), "new contents");
    EXPECT_EQ(fileBytes(at("from")), "new contents");
}

// Each row fails for a different cause, and the message must name that cause. If a copy succeeded,
// its nullopt would differ from the expected text and fail the row.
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
    // "to" is absent from this list as well: a failed copy must not leave an empty target. The
    // folder "dir" does not appear because entries() gives files only.
    EXPECT_EQ(entries(), (std::vector<std::string>{"file", "from"})) << "no temporary file is left behind";
}

// Mode 0640 is set by hand, so the test sees whether the save keeps it or falls back to the mode
// of a newly made file.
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

// The save has to find the link's target and replace that file; a rename onto the link's path
// would leave "real/f" with the old contents.
TEST_F(FilesTest, AtomicWriteThroughALinkKeepsTheLink)
{
    ::mkdir(at("real").c_str(), 0777);
    writeFile(at("real/f"), "old");
    ASSERT_EQ(::symlink(at("real/f").c_str(), at("link").c_str()), 0);
    EXPECT_EQ(writeFileAtomically(at("link"), "new"), std::nullopt);
    struct stat st;
    ASSERT_EQ(::lstat(at("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(fileBytes(at("real/f")), "new");
}

// Calls the two steps of a save separately. Between them both versions exist side by side, and the
// old one is still complete under its own name.
TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldFileWhole)
{
    writeFile(at("f"), "the old settings");
    // The new bytes reach the disk, but the process dies before the rename.
    const TempFile temp = writeTempBeside(at("f"), "the new settings");
    // An empty path means the temporary file could not be written; the error then says why.
    ASSERT_FALSE(temp.path.empty()) << temp.error;
    EXPECT_EQ(fileBytes(temp.path), "the new settings");
    EXPECT_EQ(fileBytes(at("f")), "the old settings");

    // Completing it later replaces the file in one step.
    EXPECT_EQ(replaceWithTemp(temp.path, at("f")), std::nullopt);
    EXPECT_EQ(fileBytes(at("f")), "the new settings");
    EXPECT_EQ(entries(), std::vector<std::string>{"f"});
}

// The target is a folder with something in it, so the save must fail, give a reason and clean up
// after itself without touching what the folder holds.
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

// Three outcomes are kept apart: bytes, missing, and an error text. A parent that is a plain file
// means the path cannot exist, so it counts as missing. The zero byte in the contents checks that
// reading does not stop at it.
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
        // Copies the text at once, as the storage behind getenv may change with the setenv call
        // below.
        if (const char *old = std::getenv(name))
            m_old = old;
        // Null means unset here, while an empty string sets the variable to nothing.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that did not exist before leaves m_old empty and is removed again, so later tests
    // see the environment they would have had.
    ~EnvOverride() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

} // namespace

// Only an absolute XDG_CONFIG_HOME is taken as it stands; otherwise the result is ".config" below
// HOME, joined by a single slash. Both overrides end with each turn of the loop, so no row
// inherits values from the one before.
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

// Expects an absolute path to an executable file whose last part is the name of this test program.
TEST(ExecutablePath, IsTheRunningProgram)
{
    const std::string path = executablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(path.substr(path.find_last_of('/') + 1), "wendimore_unit_tests");
    EXPECT_EQ(::access(path.c_str(), X_OK), 0);
}

// 255 bytes is the longest name common Linux file systems allow. A temporary name made by adding
// to the full name would be too long and the save would fail.
TEST_F(FilesTest, AtomicWriteWorksForANameAtTheSystemsLimit)
{
    const std::string name(255, 'n');
    EXPECT_EQ(writeFileAtomically(at(name), "x"), std::nullopt);
    EXPECT_EQ(fileBytes(at(name)), "x");
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

namespace {

constexpr uid_t kNobody = 65534;

// Runs `work` in a child process that has given up root for the unprivileged user `nobody`, as a
// user without the superuser's pass through permissions would; true when it returned true.
bool asNobody(const std::function<bool()> &work)
{
    // Privileges are dropped in a child because a process cannot take them back; the parent stays
    // root for later steps and for cleaning up.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it. If either
        // call fails, the work is not run at all, so it can never run as root by mistake. The
        // child leaves through _exit, which skips the destructors and exit handlers it shares with
        // the parent. Only the exit code travels back, so checks inside the work must be returned
        // as a bool.
        const bool ok = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && work();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    // The test for a positive child comes first because fork gives -1 on failure, and waitpid
    // would take that as "any child". A child killed by a signal counts as false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Every kind of thing a save can find at the settings path, on the real file system.
TEST_F(FilesTest, SaveTargets)
{
    const bool root = ::geteuid() == 0;
    // Each row sets up the path "f" with stage, the loop saves "new" to it, and check looks at the
    // result. A row without a reason expects the save to succeed.
    struct Case {
        const char *what;
        bool needsRoot;
        std::function<void()> stage;
        std::function<void()> check;
        std::optional<std::string> reason = std::nullopt;
    };
    const Case cases[] = {
        {"plain file, mode kept", false,
         [&] {
             // Mode 0604 is unlike what a usual umask would produce, so it can only come from the
             // old file.
             writeFile(at("f"), "old, and longer");
             ::chmod(at("f").c_str(), 0604);
         },
         [&] {
             EXPECT_EQ(fileBytes(at("f")), "new");
             struct stat st;
             ASSERT_EQ(::stat(at("f").c_str(), &st), 0);
             EXPECT_EQ(st.st_mode & 0777, 0604u);
         }},
        {"link to a target that does not exist yet", false,
         [&] {
             ::mkdir(at("dots").c_str(), 0777);
             // The link's text is relative and is resolved from the folder that holds the link,
             // not from the current folder. The save must create "dots/f" through it.
             ASSERT_EQ(::symlink("dots/f", at("f").c_str()), 0);
         },
         [&] {
             struct stat st;
             ASSERT_EQ(::lstat(at("f").c_str(), &st), 0);
             EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
             EXPECT_EQ(fileBytes(at("dots/f")), "new");
         }},
        {"hard link", false,
         [&] {
             writeFile(at("f"), "old, and longer");
             ASSERT_EQ(::link(at("f").c_str(), at("twin").c_str()), 0);
         },
         [&] {
             // A rename would give "f" a new inode and leave "twin" with the old contents. Equal
             // inode numbers show that both names still share one file.
             EXPECT_EQ(fileBytes(at("twin")), "new") << "the other name lost the file";
             struct stat a, b;
             ASSERT_EQ(::stat(at("f").c_str(), &a), 0);
             ASSERT_EQ(::stat(at("twin").c_str(), &b), 0);
             EXPECT_EQ(a.st_ino, b.st_ino);
         }},
        {"owner and group of another user", true,
         [&] {
             // Giving a file to another user takes root, hence the flag on this row. A file newly
             // made by root would belong to root, so the save has to preserve the owner and group.
             writeFile(at("f"), "old");
             ASSERT_EQ(::chown(at("f").c_str(), kNobody, kNobody), 0);
         },
         [&] {
             struct stat st;
             ASSERT_EQ(::stat(at("f").c_str(), &st), 0);
             EXPECT_EQ(st.st_uid, kNobody);
             EXPECT_EQ(st.st_gid, kNobody);
             EXPECT_EQ(fileBytes(at("f")), "new");
         }},
        {"named pipe", false, [&] { ::mkfifo(at("f").c_str(), 0600); },
         [&] {
             // Opening a pipe for writing waits until there is a reader, so the save has to refuse
             // it first, and must not replace it with a plain file either.
             struct stat st;
             ASSERT_EQ(::lstat(at("f").c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         },
         "Not a regular file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without root this row is passed over and the others still run.
        if (c.needsRoot && !root)
            continue;
        // All rows use the same names, so the folder is emptied by deleting and remaking it at the
        // same path, which the QTemporaryDir still owns.
        QDir(m_dir.path()).removeRecursively();
        ::mkdir(m_dir.path().toStdString().c_str(), 0700);
        c.stage();
        EXPECT_EQ(writeFileAtomically(at("f"), "new"), c.reason);
        c.check();
        for (const std::string &name : entries())
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
    }
}

// A file the user may write in a folder the user may not: written in place, owner and all.
TEST_F(FilesTest, SaveInALockedFolderWritesTheFileInPlace)
{
    // Root passes permission checks that stop other users, so the save runs as nobody, in a folder
    // that belongs to root. The outer folder is opened to 0755 because QTemporaryDir makes it
    // private to its owner, and nobody has to pass through it.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to stage a folder of another user";
    ::chmod(m_dir.path().toStdString().c_str(), 0755);
    ::mkdir(at("locked").c_str(), 0755);
    // Longer than the new contents, so writing in place must also shorten the file.
    writeFile(at("locked/f"), "old settings, longer than the new");
    ASSERT_EQ(::chown(at("locked/f").c_str(), kNobody, kNobody), 0);
    // nobody owns the file but may not add or rename entries in the folder, which rules out a
    // temporary file beside it.
    EXPECT_TRUE(asNobody([&] { return !writeFileAtomically(at("locked/f"), "new").has_value(); }));
    EXPECT_EQ(fileBytes(at("locked/f")), "new");
    // A new file there cannot be made at all, and says why.
    EXPECT_TRUE(asNobody([&] { return writeFileAtomically(at("locked/g"), "new") == "Permission denied"; }));
}

// Reading anything but a regular file fails at once: a pipe with no writer would block forever.
TEST_F(FilesTest, ReadingANonRegularFileFailsAtOnce)
{
    ::mkfifo(at("pipe").c_str(), 0600);
    // A link that points to itself can never be resolved, and the system reports that as an error
    // of its own.
    ASSERT_EQ(::symlink(at("loop").c_str(), at("loop").c_str()), 0);
    // /dev/null would read as an empty file if it were opened, and the name of 300 bytes is over
    // the usual limit of 255. None of these may be reported as missing, since each has a reason to
    // show.
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {at("pipe"), "Not a regular file"},
        {"/dev/null", "Not a regular file"},
        {at("loop"), "Too many levels of symbolic links"},
        {at(std::string(300, 'n')), "File name too long"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const FileRead read = readWholeFile(c.path);
        EXPECT_FALSE(read.missing);
        EXPECT_EQ(read.error, c.error);
    }
}

// Temporary files of saves that were killed go at the next save; those of a save under way in a
// running copy of the program, and every other file, stay.
TEST_F(FilesTest, ASaveRemovesOnlyOurStaleTemporaryFiles)
{
    // A child that ends at once supplies a process id that was real but is no longer in use. It
    // has to be waited for, as an ended child keeps its id until then.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    // The parent of this test is still running, so its id stands for another copy of the program
    // in the middle of a save.
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> stale
        = {".f." + dead + "-0.tmp", ".f." + dead + "-17.tmp", ".f." + std::to_string(::getpid()) + "-3.tmp"};
    // Each name misses the rule in one way: a living process, another target file, no process id,
    // a number that is not one, and no leading dot.
    const std::vector<std::string> kept = {".f." + alive + "-1.tmp", ".g." + dead + "-0.tmp", ".f.tmp",
                                           ".f." + dead + "-x.tmp", "f." + dead + "-0.tmp"};
    for (const std::string &name : stale)
        writeFile(at(name), "half a save");
    for (const std::string &name : kept)
        writeFile(at(name), "not ours to remove");

    EXPECT_EQ(writeFileAtomically(at("f"), "new"), std::nullopt);
    // What should remain is the kept files and the saved "f"; the temporary file of this very save
    // must be gone as well.
    std::vector<std::string> expected = kept;
    expected.push_back("f");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> all;
    // Qt leaves out names with a leading dot unless Hidden is given, and most names in this test
    // have one.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
        all.push_back(name.toStdString());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, expected);
}
