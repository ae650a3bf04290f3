// SPDX-License-Identifier: MIT
#include "desktop/shortcuts.h"

#include "build_config.h"
#include "tests/support/private_home.h"
#include "tests/support/stand_ins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

// Gives a marker text instead of failing when the file cannot be opened, so an EXPECT_EQ on the
// contents reports a missing file as a plain difference, and a missing file is not mistaken for an
// empty one.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(file.readAll());
}

// Replaces what the file held before. False means that the file could not be opened or took fewer
// bytes than given; callers wrap it in ASSERT_TRUE, since a test without its prepared file would
// prove nothing.
bool writeText(const QString &path, const QByteArray &text)
{
    // The result of mkpath is not looked at: when the folder could not be made, the open below
    // fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The folders passed in end in a slash and the URL keeps it, so the comparison with a recorded
// openUrl call covers the slash too. Full encoding turns characters such as spaces and Japanese
// letters into percent escapes.
std::string folderUrl(const QString &folder)
{
    return QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toStdString();
}

// Undoes a desktop entry's Exec value as a launcher does: string escapes first, then the quoting of
// the argument, then doubled percent signs. Returns the one argument, or "<bad>" when the value is
// not exactly one quoted argument.
QString execArgument(const QString &value)
{
    // First layer, the escapes of a string value. The file text "/tmp/a\\"b" becomes "/tmp/a\"b"
    // here, and the second loop then takes off the quotes and the remaining backslash, giving
    // /tmp/a"b.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            unescaped += value[i];
            continue;
        }
        // Steps onto the escaped character; a backslash at the very end has none and makes the
        // value invalid.
        if (++i == value.size())
            return QStringLiteral("<bad>");
        switch (value[i].unicode()) {
        case 's': unescaped += QLatin1Char(' '); break;
        case 'n': unescaped += QLatin1Char('\n'); break;
        case 't': unescaped += QLatin1Char('\t'); break;
        case 'r': unescaped += QLatin1Char('\r'); break;
        case '\\': unescaped += QLatin1Char('\\'); break;
        // A backslash before a quote, a dollar sign or a backtick is no string escape. A value
        // that carries only the quoting layer, such as \$ instead of \\$, is therefore rejected
        // here.
        default: return QStringLiteral("<bad>");
        }
    }
    // The length is checked as well because a single quote character both starts and ends with a
    // quote.
    if (unescaped.size() < 2 || !unescaped.startsWith(QLatin1Char('"')) || !unescaped.endsWith(QLatin1Char('"')))
        return QStringLiteral("<bad>");
    QString argument;
    // Runs over what stands between the outer quotes, which is why it starts at 1 and stops before
    // the last character.
    for (qsizetype i = 1; i + 1 < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == QLatin1Char('\\')) {
            const QChar next = unescaped[++i];
            // If i now stands on the last character, the backslash has swallowed the closing quote
            // and the argument never ends. Otherwise only the four characters that are special
            // inside double quotes may follow a backslash.
            if (i + 1 >= unescaped.size() || !QStringLiteral("\"`$\\").contains(next))
                return QStringLiteral("<bad>");
            argument += next;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
            return QStringLiteral("<bad>"); // must have been escaped
        } else {
            argument += c;
        }
    }
    // Pairs are taken from the left without overlapping, so four percent signs become two.
    return argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace

// Pins the written form itself, while the next test only asks that the value can be read back.
TEST(DesktopEntry, QuotesTheExecutableAsTheExecKeyRequires)
{
    // The exec column is the value as it stands in the file, with both layers applied: first the
    // quoting of the argument, then the string escapes. One backslash in the path becomes two by
    // the quoting and four by the escapes. A newline is not special to the quoting, so it gets
    // only the string escape, a backslash and the letter n. A percent sign is doubled.
    const struct {
        const char *path;
        const char *exec;
    } cases[] = {
        {"/opt/wendimore/wendimore", R"("/opt/wendimore/wendimore")"},
        {"/home/u/My Apps/wendimore", R"("/home/u/My Apps/wendimore")"},
        {R"(/tmp/a"b)", R"("/tmp/a\\"b")"},
        {"/tmp/$HOME/`id`", R"("/tmp/\\$HOME/\\`id\\`")"},
        {R"(/tmp/back\slash)", R"("/tmp/back\\\\slash")"},
        {"/tmp/100%/w", R"("/tmp/100%%/w")"},
        {"/tmp/new\nline", R"("/tmp/new\nline")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(desktopEntryExec(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec));
    }
}

TEST(DesktopEntry, ExecValueReadsBackAsTheSamePath)
{
    // These paths mix characters special to shells, to the quoting and to the string escapes. The
    // last one looks like the field codes a launcher would fill in, and has to come back as
    // literal text.
    const char *paths[] = {
        "/opt/ウェンディモア/時計 1/wendimore",
        "/tmp/it's (really) a & b; c | d > e < f ~ * ? # [x]",
        R"(/tmp/\"$`%%\\)",
        "/tmp/tab\there/cr\rlf\n",
        "/tmp/%f %u %%",
    };
    for (const char *path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(execArgument(desktopEntryExec(QString::fromUtf8(path))), QString::fromUtf8(path));
    }
}

// The whole text is compared, so the order of the keys and the final newline count too. The space
// in the path needs no escape, as the quotes hold the argument together.
TEST(DesktopEntry, IsAnApplicationEntryStartingTheExecutable)
{
    // Installed: nothing beside the executable, so the icon comes from the theme by the application's id.
    EXPECT_EQ(desktopEntryText(QStringLiteral("/opt/My Apps/wendimore")),
              QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Wendimore\n"
                             "Exec=\"/opt/My Apps/wendimore\"\n"
                             "Icon=" WENDIMORE_APP_ID "\n"
                             "Terminal=false\n"));
}

TEST(DesktopEntry, BuildTreeOrPortableCopyUsesTheIconBesideTheExecutable)
{
    // Only the icon is put into the folder, not the executable: the choice of icon depends on the
    // file beside the given path. The newlines around the searched text make sure that the icon's
    // full path is the entire value of the line.
    QTemporaryDir dir;
    ASSERT_TRUE(writeText(dir.path() + "/wendimore.svg", "<svg/>"));
    EXPECT_TRUE(desktopEntryText(dir.path() + "/wendimore").contains("\nIcon=" + dir.path() + "/wendimore.svg\n"));
}

TEST(SpecialFolders, DesktopFolderFromUserDirsFile)
{
    // The text and the home folder are both passed in, so these cases touch neither the disk nor
    // the environment. $HOME stands for the given home, and a slash at the end of the value is
    // kept, as the second case shows.
    const struct {
        const char *name;
        const char *text;
        const char *folder;
    } cases[] = {
        {"under home", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/home/u/Schreibtisch"},
        {"home itself", "XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u/"},
        {"absolute", "XDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIR=\"/srv/desk top\"\n", "/srv/desk top"},
        {"escaped quote", "XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n", "/home/u/a\"b"},
        {"comment and later line win",
         "# XDG_DESKTOP_DIR=\"/nope\"\nXDG_DESKTOP_DIR=\"$HOME/one\"\n"
         "XDG_DESKTOP_DIR=\"$HOME/two\"\n",
         "/home/u/two"},
        {"relative is invalid", "XDG_DESKTOP_DIR=\"Desktop\"\n", ""},
        {"$HOMEX is no home", "XDG_DESKTOP_DIR=\"$HOMEX/d\"\n", ""},
        {"not named", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktopFolderFromUserDirs(QString::fromUtf8(c.text), QStringLiteral("/home/u")),
                  QString::fromUtf8(c.folder));
    }
}

TEST(SpecialFolders, FollowTheXdgFoldersOfTheUser)
{
    // The steps build on each other: first the folders with no user-dirs.dirs written by the test,
    // then with that file, then with changed variables. The paths end in a slash, so a file name
    // can be appended directly.
    PrivateHome home;
    EXPECT_EQ(GetSpecialFolderPath(kFolderDesktop), home.home() + "/Desktop/");
    EXPECT_EQ(GetSpecialFolderPath(kFolderPrograms), home.dataHome() + "/applications/");
    EXPECT_EQ(GetSpecialFolderPath(kFolderStartup), home.configHome() + "/autostart/");
    EXPECT_EQ(GetSpecialFolderPath(5), QString());

    // The desktop was already asked for above, so the new answer shows that the file is read at
    // the time of the call and the first result is not kept.
    ASSERT_TRUE(writeText(home.configHome() + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/デスク\"\n"));
    EXPECT_EQ(GetSpecialFolderPath(kFolderDesktop), home.home() + "/デスク/");

    // A relative XDG variable is invalid and falls back to the default under home.
    qputenv("XDG_DATA_HOME", "relative/data");
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(GetSpecialFolderPath(kFolderPrograms), home.home() + "/.local/share/applications/");
    EXPECT_EQ(GetSpecialFolderPath(kFolderStartup), home.home() + "/.config/autostart/");
}

// Runs ManageShortcut against a private home, with scripted answers and a recording shell.
// GoogleTest builds a new fixture for each test, so no entry, answer or recorded call carries
// over. A test sets the answers, calls manage, then compares the events, the shell calls and the
// files.
class ShortcutFlow : public ::testing::Test {
protected:
    // No test creates this file; the entry only names it.
    const QString exe = QStringLiteral("/opt/wendimore/bin/wendimore");
    PrivateHome home;
    // Answers are used up in order by the questions alone; a notice takes none. Their number thus
    // follows the path taken: one when no entry exists yet or the user cancels, two after an
    // update or a deletion.
    ScriptedPrompts ask;
    RecordingShell sh;

    // The slash at the end is needed, because entryIn joins the folder and the file name without
    // adding one.
    QString applications() const { return home.dataHome() + "/applications/"; }
    // The file name is spelled out here, so a change to the name the program writes makes these
    // tests fail.
    QString entryIn(const QString &folder) const { return folder + "Wendimore.desktop"; }
    void manage(int id, const QString &label) { ManageShortcut(id, label, exe, ask, sh); }
    static QString openQuestion(const QString &label) { return "フォルダ " + label + " を開きますか？"; }
    // The answers mean different things here than in openQuestion: Yes updates, No deletes and
    // Cancel leaves the entry alone. Answers of No and then Yes therefore delete the entry and
    // open its folder.
    static QString existsQuestion(const QString &label)
    {
        return label
            + " には既に Wendimore.desktop が存在します。\r\n更新しますか？\r\n\r\n"
              "[はい]: 更新, [いいえ]: 削除, [Cancel]: 取消し";
    }
};

TEST_F(ShortcutFlow, CreatesAnEntryInEachFolderWithoutAskingFirst)
{
    // Only the entry on the desktop is expected to be executable; file managers commonly ask for
    // that before they start an entry lying there, while menus and autostart do without.
    const struct {
        int id;
        QString label;
        QString folder;
        bool executable;
    } cases[] = {
        {kFolderDesktop, "デスクトップ", home.home() + "/Desktop/", true},
        {kFolderPrograms, "スタートメニューのプログラム", home.dataHome() + "/applications/", false},
        {kFolderStartup, "スタートアップ", home.configHome() + "/autostart/", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        ask.events.clear();
        ask.answers = {Answer::No};
        manage(c.id, c.label);

        const QString path = entryIn(c.folder);
        const std::vector<PromptEvent> expected = {
            noticeEvent("フォルダ " + c.label + " に \r\n" + path + "\r\n\r\n新規作成しました。"),
            questionEvent(openQuestion(c.label), false),
        };
        EXPECT_EQ(ask.events, expected);
        EXPECT_EQ(readText(path), desktopEntryText(exe));
        const QFileDevice::Permissions runnable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        // All three execute bits must be set on the desktop and none elsewhere; an entry that only
        // its owner may run fails in either case.
        EXPECT_EQ(QFileInfo(path).permissions() & runnable, c.executable ? runnable : QFileDevice::Permissions());
        EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::ReadOther);
    }
    EXPECT_TRUE(sh.calls.empty());
    // Each folder holds its own entry.
    EXPECT_TRUE(QFileInfo(entryIn(home.home() + "/Desktop/")).isFile());
    EXPECT_TRUE(QFileInfo(entryIn(applications())).isFile());
    EXPECT_TRUE(QFileInfo(entryIn(home.configHome() + "/autostart/")).isFile());
}

TEST_F(ShortcutFlow, OpeningTheFolderAfterCreationSelectsTheEntry)
{
    // No entry exists yet, so the only question is the one about opening the folder.
    ask.answers = {Answer::Yes};
    manage(kFolderPrograms, kLabelPrograms);
    const std::vector<ShellCall> expected = {{"showItems", entryIn(applications()).toStdString(), {}}};
    EXPECT_EQ(sh.calls, expected);
}

TEST_F(ShortcutFlow, WithoutAFileManagerTheFolderItselfOpens)
{
    // The file manager is still asked first and the folder is opened only after it fails;
    // comparing the vectors checks that order. The first call takes a plain path, the second a
    // URL.
    sh.fileManagerAnswers = false;
    ask.answers = {Answer::Yes};
    manage(kFolderPrograms, kLabelPrograms);
    const std::vector<ShellCall> expected = {
        {"showItems", entryIn(applications()).toStdString(), {}},
        {"openUrl", folderUrl(applications()), {}},
    };
    EXPECT_EQ(sh.calls, expected);
}

TEST_F(ShortcutFlow, UpdateRepointsTheExistingEntry)
{
    const QString path = entryIn(applications());
    // The old entry lacks most keys and names another place. The contents are compared whole
    // below, so an update has to rewrite the entry rather than patch its Exec line.
    ASSERT_TRUE(writeText(path, "[Desktop Entry]\nExec=/old/place/wendimore\n"));
    ask.answers = {Answer::Yes, Answer::No};
    manage(kFolderPrograms, kLabelPrograms);

    // The notices differ in the particle after the folder's name as well as in the last sentence:
    // に for creating, の for updating, から for deleting.
    const std::vector<PromptEvent> expected = {
        questionEvent(existsQuestion(kLabelPrograms), true),
        noticeEvent("フォルダ スタートメニューのプログラム の \r\n" + path + "\r\n\r\n更新しました。"),
        questionEvent(openQuestion(kLabelPrograms), false),
    };
    EXPECT_EQ(ask.events, expected);
    EXPECT_EQ(readText(path), desktopEntryText(exe));
    EXPECT_TRUE(sh.calls.empty());
}

TEST_F(ShortcutFlow, DeleteMovesTheEntryToTheTrashAndThenOpensTheFolder)
{
    const QString path = entryIn(applications());
    ASSERT_TRUE(writeText(path, "[Desktop Entry]\n"));
    // No to the first question chooses deletion, Yes to the second opens the folder.
    ask.answers = {Answer::No, Answer::Yes};
    manage(kFolderPrograms, kLabelPrograms);

    const std::vector<PromptEvent> expected = {
        questionEvent(existsQuestion(kLabelPrograms), true),
        noticeEvent("フォルダ スタートメニューのプログラム から \r\n" + path + "\r\n\r\n削除しました。"),
        questionEvent(openQuestion(kLabelPrograms), false),
    };
    EXPECT_EQ(ask.events, expected);
    EXPECT_FALSE(QFileInfo::exists(path));
    // The contents turn up in the trash of the private home under the same name, which shows that
    // the entry was moved there and not simply removed.
    EXPECT_EQ(readText(home.dataHome() + "/Trash/files/Wendimore.desktop"), "[Desktop Entry]\n");
    // The entry is gone, so the folder opens without a selection.
    const std::vector<ShellCall> calls = {{"openUrl", folderUrl(applications()), {}}};
    EXPECT_EQ(sh.calls, calls);
}

TEST_F(ShortcutFlow, CancelLeavesEverythingAsItWas)
{
    const QString path = entryIn(home.configHome() + "/autostart/");
    ASSERT_TRUE(writeText(path, "mine"));
    ask.answers = {Answer::Cancel};
    manage(kFolderStartup, kLabelStartup);

    // The list ends with the question: after Cancel there is neither a notice nor an offer to open
    // the folder.
    const std::vector<PromptEvent> expected = {questionEvent(existsQuestion(kLabelStartup), true)};
    EXPECT_EQ(ask.events, expected);
    EXPECT_EQ(readText(path), "mine");
    EXPECT_TRUE(sh.calls.empty());
}

TEST_F(ShortcutFlow, AFolderThatCannotBeMadeReportsCreateFailedAndStillOffersTheFolder)
{
    // The applications folder's path is taken by a plain file, so no entry can go there.
    ASSERT_TRUE(writeText(home.dataHome() + "/applications", "not a folder"));
    // Nothing can exist below a plain file, so the question about an existing entry does not come
    // and one answer is enough.
    ask.answers = {Answer::Yes};
    manage(kFolderPrograms, kLabelPrograms);

    const QString path = entryIn(applications());
    const std::vector<PromptEvent> expected = {
        noticeEvent("フォルダ スタートメニューのプログラム に \r\n" + path + "\r\n\r\n新規作成できませんでした。"),
        questionEvent(openQuestion(kLabelPrograms), false),
    };
    EXPECT_EQ(ask.events, expected);
    // No entry was made that could be selected, so the folder is opened directly without a
    // showItems call.
    const std::vector<ShellCall> calls = {{"openUrl", folderUrl(applications()), {}}};
    EXPECT_EQ(sh.calls, calls);
}

TEST_F(ShortcutFlow, AnEntryThatCannotBeRewrittenReportsUpdateFailed)
{
    // The entry is a link to a file of a read-only file system: it exists, and no write can replace it.
    if (!QFileInfo(QStringLiteral("/proc/version")).isFile())
        GTEST_SKIP() << "no /proc here";
    // QFile::link does not make missing folders, so the folder has to be there first.
    QDir().mkpath(applications());
    const QString path = entryIn(applications());
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/version"), path));
    const QString before = readText(QStringLiteral("/proc/version"));
    ask.answers = {Answer::Yes, Answer::No};
    manage(kFolderPrograms, kLabelPrograms);

    const std::vector<PromptEvent> expected = {
        questionEvent(existsQuestion(kLabelPrograms), true),
        noticeEvent("フォルダ スタートメニューのプログラム の \r\n" + path + "\r\n\r\n更新できませんでした。"),
        questionEvent(openQuestion(kLabelPrograms), false),
    };
    EXPECT_EQ(ask.events, expected);
    // The write has to go through the link to its target. Putting a new file in the link's place
    // would succeed, as the folder itself is writable, and would break both this check and the
    // expected notice.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readText(QStringLiteral("/proc/version")), before);
}

TEST_F(ShortcutFlow, AnEntryThatCannotBeTrashedReportsDeleteFailed)
{
    // The trash folder's path is taken by a plain file, so nothing can be moved into the trash.
    ASSERT_TRUE(writeText(home.dataHome() + "/Trash", "not a folder"));
    const QString path = entryIn(applications());
    ASSERT_TRUE(writeText(path, "[Desktop Entry]\n"));
    // The first No asks for the deletion, the second declines to open the folder.
    ask.answers = {Answer::No, Answer::No};
    manage(kFolderPrograms, kLabelPrograms);

    const std::vector<PromptEvent> expected = {
        questionEvent(existsQuestion(kLabelPrograms), true),
        noticeEvent("フォルダ スタートメニューのプログラム から \r\n" + path
                    + "\r\n\r\n削除できませんでした。\r\n削除済み、または他で使用中です。"),
        questionEvent(openQuestion(kLabelPrograms), false),
    };
    EXPECT_EQ(ask.events, expected);
    // A failed move to the trash must not end in a permanent deletion; the entry stays where it
    // was.
    EXPECT_TRUE(QFileInfo(path).isFile());
}

// A program in a folder whose name holds a newline, a percent sign, quotes, a backslash or a
// leading dash, with its icon beside it: every value stays on its own line and reads back whole,
// so no folder name can add a key (a second Exec) to the entry.
TEST(DesktopEntry, FolderNamesCannotBreakTheEntry)
{
    QTemporaryDir dir;
    // The first name also holds slashes, so it makes nested folders, the outermost named with a
    // newline and "Exec=". The third ends in a real backslash and the letter n, which must not
    // come back as a newline.
    for (const QString &folder : {QStringLiteral("new\nExec=/bin/evil"), QStringLiteral("100% \"quoted\" 'x'"),
                                  QStringLiteral("back\\slash\\n"), QStringLiteral("-leading dash\ttab\rcr")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString exe = dir.path() + "/" + folder + "/wendimore";
        ASSERT_TRUE(writeText(QFileInfo(exe).absolutePath() + "/wendimore.svg", "<svg/>"));
        const QStringList lines = desktopEntryText(exe).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The group header and five keys. The empty part after the final newline is skipped by the
        // split, so a seventh line could only come from a value that broke out of its own.
        EXPECT_EQ(lines.size(), 6) << desktopEntryText(exe).toStdString();
        const QStringList exec = lines.filter(QRegularExpression("^Exec="));
        // Has to be an ASSERT, since the next line takes the first element. The 5 there is the
        // length of "Exec=", as it is of "Icon=" below.
        ASSERT_EQ(exec.size(), 1);
        EXPECT_EQ(execArgument(exec[0].mid(5)), exe);
        const QStringList icon = lines.filter(QRegularExpression("^Icon="));
        ASSERT_EQ(icon.size(), 1);
        // The icon is a plain string value: only the string escapes apply.
        QString value = icon[0].mid(5);
        // Double backslashes are parked as a control character first and restored last. Otherwise
        // the file text \\n, a backslash followed by the letter n, would have its second backslash
        // and the n taken for a newline. This relies on no path here holding that control
        // character.
        value.replace("\\\\", "\x01")
            .replace("\\n", "\n")
            .replace("\\t", "\t")
            .replace("\\r", "\r")
            .replace("\x01", "\\");
        EXPECT_EQ(value, QFileInfo(exe).absolutePath() + "/wendimore.svg");
    }
}
