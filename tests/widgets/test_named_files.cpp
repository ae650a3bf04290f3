// SPDX-License-Identifier: MIT
// Pictures of the clock, named settings files, the sample files and the reset.
#include "../support/script_names.h"
#include "../support/settings_files.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <deque>
#include <functional>
#include <set>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

constexpr TColor kBlack = rgbColour(0, 0, 0);
// Blue 128 is 80 in hexadecimal, so this colour appears as 00:00:80 in a caption, and as clNavy in
// a settings file.
constexpr TColor kNavy = rgbColour(0, 0, 128);
constexpr TColor kRed = rgbColour(255, 0, 0);
constexpr TColor kFuchsia = rgbColour(255, 0, 255);

// Reads size bytes with the lowest first, so 36 00 00 00 gives 0x36, which is 54. It does no
// bounds check: at + size must not pass the end of b, and size may be at most 4.
quint32 le(const QByteArray &b, int at, int size)
{
    quint32 v = 0;
    // Starts at the highest byte and shifts it up as lower ones join. The quint8 cast keeps a byte
    // above 0x7F from being sign-extended into the bits above it.
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// Checks a file against the 24-bit bitmap layout and returns its pixels (0xRRGGBB), row by row
// from the top; empty with a failure when the layout is wrong.
std::vector<std::vector<quint32>> readBmp24(const QByteArray &b)
{
    // 54 is 14 bytes of file header plus 40 of information header. Below that length the fixed
    // offsets read next could run past the end.
    if (b.size() < 54 || !b.startsWith("BM")) {
        ADD_FAILURE() << "not a bitmap file";
        return {};
    }
    const int width = int(le(b, 18, 4));
    // A negative height marks a picture stored from the top down. Converted to int it stays
    // negative and is turned away below, so the row arithmetic can count on bottom-up order.
    const int height = int(le(b, 22, 4));
    // Rows are padded to a multiple of 4 bytes. A width of 301 needs 903 bytes and takes 904,
    // while 200 needs 600 and gets no padding.
    const int stride = (width * 3 + 3) / 4 * 4;
    EXPECT_EQ(le(b, 2, 4), quint32(b.size())) << "file size";
    EXPECT_EQ(le(b, 10, 4), 54u) << "pixels straight after the two headers";
    EXPECT_EQ(le(b, 14, 4), 40u) << "information header size";
    EXPECT_EQ(le(b, 26, 2), 1u) << "planes";
    EXPECT_EQ(le(b, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(le(b, 30, 4), 0u) << "no compression";
    // Keeps the pixel loop inside the data. A picture of 301 by 157 needs 54 + 904 * 157, which is
    // 141982 bytes.
    if (width <= 0 || height <= 0 || b.size() < 54 + stride * height) {
        ADD_FAILURE() << "pixel rows missing";
        return {};
    }
    std::vector<std::vector<quint32>> rows(static_cast<size_t>(height),
                                           std::vector<quint32>(static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        // The top row lies last in the file. With 157 rows of 904 bytes, y = 0 starts at 54 + 156
        // * 904, which is 141078.
        const int row = 54 + (height - 1 - y) * stride; // bottom row first
        for (int x = 0; x < width; ++x) {
            const int p = row + x * 3;
            // The bytes lie in the order blue, green, red, so the third becomes the high part of
            // 0xRRGGBB.
            rows[size_t(y)][size_t(x)]
                = quint32(quint8(b[p + 2])) << 16 | quint32(quint8(b[p + 1])) << 8 | quint8(b[p]);
        }
    }
    return rows;
}

// How many pixels differ between a decoded picture and an image; -1 when the sizes differ.
int differingPixels(const std::vector<std::vector<quint32>> &rows, const QImage &image)
{
    // The test for empty comes first because rows[0] is read right after it. A picture that
    // readBmp24 rejected therefore ends as -1, which a comparison with 0 reports as a failure.
    if (rows.empty() || int(rows.size()) != image.height() || int(rows[0].size()) != image.width())
        return -1;
    // QImage::pixel carries alpha in its top byte. The mask drops it, since a decoded row holds
    // colour alone.
    int differ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differ += rows[size_t(y)][size_t(x)] != (image.pixel(x, y) & 0xFFFFFF);
    return differ;
}

// Follows the rule of the overload above: -1 for unequal sizes, so that expecting 0 checks the
// size as well as the colours.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return differ;
}

// A notice that ends in a line break yields an empty last entry, and the callers count on it.
QStringList noticeLines(const QString &notice) { return notice.split(QStringLiteral("\r\n")); }

} // namespace

// ---- pictures ------------------------------------------------------------------------------------

using Pictures = SettingsFilesFixture;

TEST_F(Pictures, SavedBitmapHoldsThePaintedClockAtItsSize)
{
    struct Case {
        int width, height;
        const char *via;
        QString name;
    };
    // 301 pixels force one byte of padding into each row. The last two names show that the
    // extension decides neither the format nor the name: the file is read back as a bitmap from
    // exactly the path that was chosen.
    const Case cases[] = {
        {200, 200, "menu", "clock.Bmp"},
        {301, 157, "menu", "padded rows.Bmp"},
        {301, 157, "button", "other extension.png"},
        {200, 200, "button", "no extension"},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        clock->setSize(c.width, c.height);
        // Firing the timer by hand paints the clock at its new size now, without waiting. The size
        // check then makes sure the picture compared later is the new one.
        clock->Timer1->fire();
        ASSERT_EQ(clock->surface().size(), QSize(c.width, c.height));
        // Overwritten without a question.
        const QString path = home.path() + "/" + c.name;
        // With a file already in place, a save that did nothing would leave text that readBmp24
        // rejects.
        writeFile(path, "older content");
        prompts.files.push_back(path);
        if (QString(c.via) == "menu")
            clock->P1SaveBMP->trigger();
        else
            settings->ButtonSaveBmp->click();

        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_TRUE(prompts.errors.empty());
        // Zero means equal size and equal colours; a failed decode or another size gives -1.
        EXPECT_EQ(differingPixels(readBmp24(readFile(path)), clock->surface()), 0);
    }
}

TEST_F(Pictures, SaveDialogOffersTheLastNameAndCancelWritesNothing)
{
    start();
    clock->Timer1->fire();
    const QString first = home.path() + "/first.Bmp";
    prompts.files.push_back(first);
    clock->P1SaveBMPClick();
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    const FileDialogOptions &o = prompts.fileDialogs[0];
    // No name has been chosen yet. The two later dialogs must offer the path given to this one,
    // whichever window opens them.
    EXPECT_EQ(o.fileName, "");
    ASSERT_EQ(o.filters.size(), 2);
    EXPECT_TRUE(o.filters[0].startsWith("Bitmap(*.Bmp)"));
    EXPECT_TRUE(o.filters[1].startsWith("All (*.*)"));
    EXPECT_EQ(o.defaultSuffix, "Bmp");
    EXPECT_FALSE(o.confirmOverwrite || o.mustExist);

    // The settings window's button uses the clock's own dialog, so it remembers the same name.
    prompts.files.push_back(std::nullopt);
    settings->ButtonSaveBmp->click();
    prompts.files.push_back(std::nullopt);
    clock->P1SaveBMPClick();
    ASSERT_EQ(prompts.fileDialogs.size(), 3u);
    EXPECT_EQ(prompts.fileDialogs[1].fileName, first);
    EXPECT_EQ(prompts.fileDialogs[2].fileName, first);
    // Both cancelled saves come before this point, so a second file would have come from one of
    // them.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList({"first.Bmp"}));
    EXPECT_TRUE(prompts.errors.empty());

    // A name that cannot be written is reported and creates nothing.
    const QString nowhere = home.path() + "/no such folder/clock.Bmp";
    prompts.files.push_back(nowhere);
    clock->P1SaveBMPClick();
    ASSERT_EQ(prompts.errors.size(), 1u);
    // Just the opening of the message is compared; what follows the full stop is left open.
    EXPECT_TRUE(prompts.errors[0].startsWith("Cannot create file \"" + nowhere + "\". "));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(Pictures, ClipboardHoldsOnlyThePictureOfTheLastCopy)
{
    start();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Something for the copy to replace: if the picture were merely added, hasText would still be
    // true below.
    clipboard->setText("earlier text");
    clock->Timer1->fire();
    clock->P1CopyBMP->trigger();
    EXPECT_FALSE(clipboard->mimeData()->hasText());
    EXPECT_EQ(differingPixels(clipboard->image(), clock->surface()), 0);

    clock->setSize(301, 157);
    clock->Timer1->fire();
    // The second copy goes through the settings window and uses another size, so a picture left
    // over from the first would fail the size check.
    settings->ButtonCopyBmp->click();
    EXPECT_EQ(clipboard->image().size(), QSize(301, 157));
    EXPECT_EQ(differingPixels(clipboard->image(), clock->surface()), 0);
}

// ---- named settings files ------------------------------------------------------------------------

using NamedFiles = SettingsFilesFixture;

TEST_F(NamedFiles, DialogsOpenInThePerUserFolderAndCancelChangesNothing)
{
    start();
    // Any value other than the default of 85 will do: neither a load nor a reset slipping through
    // a cancelled dialog could leave it in place.
    settings->SpinEdit11->setValue(42);
    const QStringList filters{"設定ファイル(*.set) (*.set)", "全てのファイル(*.*) (*)"};
    struct Entry {
        const char *name;
        std::function<void()> load, save;
    };
    const Entry entries[] = {
        {"buttons", [&] { settings->ButtonLoad->click(); }, [&] { settings->ButtonSave->click(); }},
        {"clock menu", [&] { clock->P1LoadData->trigger(); }, [&] { clock->P1SaveData->trigger(); }},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.name);
        prompts.fileDialogs.clear();
        // One cancelled dialog for the load and one for the save, used up in that order. The list
        // of dialogs was emptied just before, so indexes 0 and 1 belong to this row.
        prompts.files = {std::nullopt, std::nullopt};
        e.load();
        e.save();
        ASSERT_EQ(prompts.fileDialogs.size(), 2u);
        const FileDialogOptions &load = prompts.fileDialogs[0];
        const FileDialogOptions &save = prompts.fileDialogs[1];
        for (const FileDialogOptions &o : {load, save}) {
            EXPECT_EQ(o.folder, perUserFolder());
            EXPECT_EQ(o.filters, filters);
            EXPECT_EQ(o.defaultSuffix, "set");
            EXPECT_EQ(o.fileName, "");
        }
        // The two dialogs guard opposite mistakes: a load needs a file that exists, a save asks
        // before replacing one.
        EXPECT_TRUE(load.mustExist);
        EXPECT_FALSE(load.confirmOverwrite);
        EXPECT_TRUE(save.confirmOverwrite);
        EXPECT_FALSE(save.mustExist);
    }
    EXPECT_EQ(settings->SpinEdit11->value(), 42);
    // Opening the dialogs in the per-user folder must not create it, nor the folder above it.
    EXPECT_FALSE(QFileInfo::exists(makerFolder()));
    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(NamedFiles, SaveMakesThePerUserFolderWhereverTheFileGoesAndLoadsBack)
{
    start();
    settings->SpinEdit11->setValue(33);
    settings->Panel1->setColour(kNavy);
    // Chosen outside the per-user folder: the folder is made all the same.
    const QString outside = home.path() + "/elsewhere/mine.set";
    // Made by the test, so that the per-user folder is the one folder left for the save to create.
    ASSERT_TRUE(QDir().mkpath(home.path() + "/elsewhere"));
    prompts.files.push_back(outside);
    prompts.answers.push_back(Answer::Yes); // create it
    settings->ButtonSaveClick();
    EXPECT_TRUE(QFileInfo(perUserFolder()).isDir());
    const QByteArray saved = readFile(outside);
    // The file records the path it was saved under, not that of the regular settings file.
    EXPECT_TRUE(sectionLines(saved, "PROGRAM").contains("IniFile=" + outside));
    EXPECT_TRUE(sectionLines(saved, "OPTION").contains("Length1=33"));
    EXPECT_TRUE(sectionLines(saved, "OPTION").contains("Color1=clNavy"));

    // Both values move away from what was saved, so finding 33 and navy again can only come from
    // the load.
    settings->SpinEdit11->setValue(50);
    settings->Panel1->setColour(kRed);
    prompts.files.push_back(outside);
    settings->ButtonLoadClick();
    EXPECT_EQ(settings->SpinEdit11->value(), 33);
    EXPECT_EQ(settings->Panel1->colour(), kNavy);
    // The caption has to follow the loaded colour as hexadecimal red, green and blue: 0, 0, 128
    // gives 00:00:80.
    EXPECT_EQ(settings->Panel13->caption(), "00:00:80");
    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(NamedFiles, SaveWithoutAPerUserFolderShowsTheNoticeAndWritesNothing)
{
    // A plain file where a folder is wanted makes creating the per-user folder fail, whatever
    // rights the test runs with.
    writeFile(makerFolder(), "a file in the way");
    start();
    const QString chosen = home.path() + "/mine.set";
    prompts.files.push_back(chosen);
    prompts.answers.push_back(Answer::Yes); // create it
    settings->ButtonSaveClick();
    // The notice names the default file in the per-user folder, not the path the user picked,
    // because the folder is what could not be made.
    EXPECT_EQ(prompts.notices, std::vector<QString>{"設定ファイルが作成できません\r\n\r\n" + defaultNamedFile()});
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_TRUE(prompts.errors.empty());
}

// The save dialog asks in Japanese before it creates a file; No goes back to the dialog where the
// user left it, and a file that exists is saved over without that question.
TEST_F(NamedFiles, SaveAsksBeforeCreatingAFile)
{
    start();
    const QString folder = home.path() + "/named";
    const QString existing = folder + "/existing.set";
    const QString fresh = folder + "/mine.set";
    const QString question = "mine.set は存在しません。\r\nファイルを作成しますか？";
    struct Row {
        const char *name;
        // Results of the file dialogs in the order they open, with nullopt for cancel. answers
        // does the same for the question.
        std::deque<std::optional<QString>> chosen;
        std::deque<Answer> answers;
        std::vector<QString> questions;
        // The file the save must end up in, or nullopt when nothing may be written.
        std::optional<QString> written;
    };
    // In the last row the first dialog returns mine.set, No sends the user back, and the second
    // returns existing.set. That makes one question and two dialogs, and existing.set is the file
    // written.
    const Row rows[] = {
        {"an existing file", {existing}, {}, {}, existing},
        {"a new file, yes", {fresh}, {Answer::Yes}, {question}, fresh},
        {"a new file, no, then cancel", {fresh, std::nullopt}, {Answer::No}, {question}, std::nullopt},
        {"a new file, no, then an existing one", {fresh, existing}, {Answer::No}, {question}, existing},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        // Starts at 11, while the form holds its default of 85, so Length1=85 in this file later
        // proves that it was saved over.
        writeFile(existing, crlf({"[OPTION]", "Length1=11"}));
        prompts.fileDialogs.clear();
        prompts.questions.clear();
        prompts.files = r.chosen;
        prompts.answers = r.answers;
        settings->ButtonSaveClick();
        EXPECT_EQ(prompts.questions, r.questions);
        // A dialog too many or too few shows up here, before the second entry is read.
        ASSERT_EQ(prompts.fileDialogs.size(), r.chosen.size());
        if (r.chosen.size() > 1) {
            EXPECT_EQ(prompts.fileDialogs[1].folder, folder);
            EXPECT_EQ(prompts.fileDialogs[1].fileName, "mine.set");
        }
        // An empty written equals neither path, so in the cancelled row both files must be
        // untouched.
        EXPECT_EQ(QFileInfo::exists(fresh), r.written == fresh);
        EXPECT_EQ(sectionLines(readFile(existing), "OPTION").contains("Length1=85"), r.written == existing);
    }
    EXPECT_TRUE(prompts.errors.empty());
}

// ---- samples ---------------------------------------------------------------------------------------

using Samples = SettingsFilesFixture;

TEST_F(Samples, InstallCopiesTheSetFilesBesideTheExecutableAndReplacesEarlierCopies)
{
    // The mixed case shows that the extension matches in either form. The text file, the file in a
    // subfolder and the folder named like a sample must all be passed over.
    writeFile(exeDir() + "/a.set", crlf({"[OPTION]", "Length1=11"}));
    writeFile(exeDir() + "/B.SET", crlf({"[OPTION]", "Length1=12"}));
    writeFile(exeDir() + "/notes.txt", "not a sample");
    writeFile(exeDir() + "/sub/c.set", "in a subfolder");
    ASSERT_TRUE(QDir().mkpath(exeDir() + "/folder.set"));
    start();

    // The second round starts with a.set altered at the end of the first, so it checks that an
    // installation replaces what is already there.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        prompts.notices.clear();
        settings->ButtonSetSample->click();
        ASSERT_EQ(prompts.notices.size(), 1u);
        const QStringList lines = noticeLines(prompts.notices[0]);
        // A heading, two names and the empty entry after the final line break.
        ASSERT_EQ(lines.size(), 4) << prompts.notices[0].toStdString();
        EXPECT_EQ(lines[0], "設定サンプルを導入しました。");
        // Compared as sets because the order in which the samples are listed is not laid down.
        EXPECT_EQ(std::set<QString>({lines[1], lines[2]}), std::set<QString>({"a.set", "B.SET"}));
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(
            QDir(perUserFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
            QStringList({"a.set", "B.SET"}));
        EXPECT_EQ(readFile(perUserFolder() + "/a.set"), readFile(exeDir() + "/a.set"));
        EXPECT_EQ(readFile(perUserFolder() + "/B.SET"), readFile(exeDir() + "/B.SET"));
        // Copied, not loaded.
        EXPECT_EQ(settings->SpinEdit11->value(), 85);
        // The user changes a copy; the next installation puts the sample back.
        writeFile(perUserFolder() + "/a.set", "changed by the user");
    }
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(Samples, NothingToInstallStillMakesTheFolderAndSaysWhereItLooked)
{
    start();
    settings->ButtonSetSampleClick();
    EXPECT_TRUE(QFileInfo(perUserFolder()).isDir());
    // Names both places searched, with the executable's folder first, the same order in which they
    // are tried.
    EXPECT_EQ(prompts.notices,
              std::vector<QString>{"設定サンプルが見つかりませんでした。\r\n\r\n" + exeDir() + "\r\n" + dataFolder()});
    EXPECT_TRUE(QDir(perUserFolder()).isEmpty());
}

TEST_F(Samples, InstalledDataFolderServesWhenNoneLieBesideTheExecutable)
{
    const QString installed = dataFolder();
    // No sample lies beside the executable yet, which is the condition for this folder being used
    // at all.
    writeFile(installed + "/classic.set", crlf({"[OPTION]", "Length1=21"}));
    writeFile(installed + "/night.set", crlf({"[OPTION]", "Length1=22"}));
    start();

    settings->ButtonSetSampleClick();
    ASSERT_EQ(prompts.notices.size(), 1u);
    const QStringList lines = noticeLines(prompts.notices[0]);
    EXPECT_EQ(lines[0], "設定サンプルを導入しました。");
    // The empty string stands for the line break at the end of the notice. As sets, the two names
    // may come in either order.
    EXPECT_EQ(std::set<QString>(lines.begin() + 1, lines.end()), std::set<QString>({"classic.set", "night.set", ""}));
    EXPECT_EQ(readFile(perUserFolder() + "/night.set"), readFile(installed + "/night.set"));

    // Samples beside the executable (a build tree, a portable copy) take the place of the installed ones.
    writeFile(exeDir() + "/mine.set", crlf({"[OPTION]", "Length1=23"}));
    // Clears the first installation, so the listing at the end shows what the second one copied
    // and nothing older.
    ASSERT_TRUE(QDir(perUserFolder()).removeRecursively());
    prompts.notices.clear();
    settings->ButtonSetSampleClick();
    // The two sources are not merged: one sample beside the executable is enough to leave
    // classic.set and night.set out.
    EXPECT_EQ(prompts.notices, std::vector<QString>{"設定サンプルを導入しました。\r\nmine.set\r\n"});
    EXPECT_EQ(QDir(perUserFolder()).entryList(QDir::Files), QStringList({"mine.set"}));
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(Samples, CopyThatFailsStopsWithTheErrorAndNoNotice)
{
    writeFile(exeDir() + "/a.set", crlf({"[OPTION]", "Length1=11"}));
    // As the superuser no file is read-only to us; a folder of the same name refuses the copy.
    ASSERT_TRUE(QDir().mkpath(perUserFolder() + "/a.set"));
    start();
    settings->ButtonSetSampleClick();
    // The failure is reported as an error and not as a notice, so a partial installation is not
    // announced as done.
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_TRUE(QFileInfo(perUserFolder() + "/a.set").isDir());
}

TEST_F(Samples, FolderThatCannotBeMadeEndsTheProgramWithoutSaving)
{
    writeFile(exeDir() + "/a.set", crlf({"[OPTION]", "Length1=11"}));
    writeFile(makerFolder(), "a file in the way");
    start();

    // The handler runs inside the application's loop, as it does in the program; the loop ends
    // only when the handler asks for the end (the guard fails the test otherwise).
    QTimer::singleShot(0, settings.get(), [this] { settings->ButtonSetSampleClick(); });
    // Without this the test would hang if the handler did not end the loop.
    QTimer guard;
    guard.setSingleShot(true);
    // 99 differs from the 0 expected below, so running into the time limit cannot pass for a
    // regular end.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(prompts.notices, std::vector<QString>{"ホームパスを作成できませんでした\r\n" + perUserFolder()});
    EXPECT_TRUE(prompts.errors.empty());
    // Ending this way skips the close query: a close now saves nothing anywhere.
    EXPECT_FALSE(settings->close());
    // The per-user folder is blocked, so the fallback file is where a save could still have gone.
    // It must not exist either.
    EXPECT_FALSE(QFileInfo::exists(fallbackFile()));
    EXPECT_EQ(readFile(makerFolder()), "a file in the way");
}

TEST_F(Samples, EveryShippedSampleInstallsAndLoadsInTheWrittenForm)
{
    // The macro has to be a string literal, since it is joined to the rest of the path at compile
    // time.
    const QDir shipped(QStringLiteral(WENDIMORE_SOURCE_DIR "/resources/samples"));
    const QStringList names = shipped.entryList({"*.set"}, QDir::Files, QDir::Name);
    // A wrong path would give an empty list, and the loops over names would then pass without
    // testing anything.
    ASSERT_GE(names.size(), 3) << shipped.path().toStdString();
    for (const QString &name : names)
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), exeDir() + "/" + name));
    start();
    settings->ButtonSetSampleClick();
    ASSERT_EQ(prompts.notices.size(), 1u);
    // Skips the heading and takes as many entries as there are samples, which leaves out the empty
    // one at the end. Sorting follows because the notice's order is not fixed.
    QStringList listed = noticeLines(prompts.notices[0]).mid(1, names.size());
    listed.sort();
    EXPECT_EQ(listed, names);

    // Checks on the look of particular samples. One without an entry here still goes through the
    // line-ending, load and save checks below.
    const std::map<QString, std::function<void(TWendimoreForm &, TForm2 &)>> looks = {
        {"classic.set",
         [](TWendimoreForm &s, TForm2 &clock) {
             EXPECT_TRUE(s.RadioButton52->isChecked());
             EXPECT_EQ(s.Panel1->colour(), kRed);
             EXPECT_EQ(s.SpinEdit12->value(), 2);
             EXPECT_EQ(s.Panel2->colour(), kBlack);
             EXPECT_EQ(s.Panel3->colour(), kBlack);
             EXPECT_FALSE(s.CheckBox1->isChecked());
             EXPECT_TRUE(s.CheckBox92->isChecked());
             EXPECT_EQ(clock.size(), QSize(220, 220));
         }},
        {"glass.set",
         [](TWendimoreForm &s, TForm2 &clock) {
             EXPECT_TRUE(s.RadioButton72->isChecked());
             EXPECT_TRUE(clock.transparentColor());
             EXPECT_EQ(clock.transparentColorValue(), kFuchsia);
             EXPECT_TRUE(s.CheckBox91->isChecked());
             EXPECT_TRUE(clock.stayOnTop());
             EXPECT_FALSE(s.CheckBox5->isChecked());
             EXPECT_EQ(s.SpinEdit32->value(), 26);
         }},
        {"night.set",
         [](TWendimoreForm &s, TForm2 &clock) {
             EXPECT_TRUE(s.RadioButton53->isChecked());
             EXPECT_EQ(s.Panel7->colour(), rgbColour(10, 26, 48));
             EXPECT_EQ(clock.size(), QSize(280, 200));
             // Paints with the loaded settings before the pixel is read. 0x0A1A30 is 10, 26, 48,
             // the colour expected of Panel7.
             clock.Timer1->fire();
             EXPECT_EQ(clock.surface().pixel(0, 0) & 0xFFFFFF, 0x0A1A30u);
         }},
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString installed = perUserFolder() + "/" + name;
        const QByteArray sample = readFile(installed);
        // The file has to end in a blank line. The two counts after it rule out a lone line feed
        // or carriage return anywhere in the sample.
        EXPECT_TRUE(sample.endsWith("\r\n\r\n"));
        EXPECT_EQ(sample.count("\n"), sample.count("\r\n"));
        EXPECT_EQ(sample.count("\r"), sample.count("\r\n"));

        prompts.files.push_back(installed);
        settings->ButtonLoadClick();
        EXPECT_TRUE(prompts.errors.empty());
        if (const auto look = looks.find(name); look != looks.end())
            look->second(*settings, *clock);

        // Saved straight back, the sample's settings come out line for line as it holds them.
        const QString resaved = home.path() + "/" + name;
        // SaveSettings returns an empty text on success, so a message would stop the test here.
        ASSERT_EQ(settings->SaveSettings(resaved), "");
        EXPECT_EQ(sectionLines(readFile(resaved), "OPTION"), sectionLines(sample, "OPTION"));
    }
}

// ---- reset -----------------------------------------------------------------------------------------

using Reset = SettingsFilesFixture;

TEST_F(Reset, AsksThenLoadsTheResetSourceOrTheDefaults)
{
    // The values differ from the defaults, so a reset is visible in each of them: length 60
    // against 85, navy against red, page 2 against 0, and the clock at 30, 40 against 0, 0.
    writeFile(settingsFile(),
              crlf({"[POSITION]", "Left=10", "Top=20", "Width=500", "Height=300", "[OPTION]", "Length1=60",
                    "Color1=clNavy", "LastPage2=2", "Left0=30", "Top0=40"}));
    start();
    // Kept until the last line of the test, where the bytes must still be the same after three
    // resets.
    const QByteArray settingsBefore = readFile(settingsFile());
    const QString question = "設定をすべて初期化します。ダイジ(大丈夫)ですか？";

    // No: nothing changes.
    prompts.answers.push_back(Answer::No);
    settings->ButtonReset->click();
    EXPECT_EQ(prompts.questions, std::vector<QString>{question});
    EXPECT_EQ(settings->SpinEdit11->value(), 60);
    EXPECT_EQ(settings->PageControl1->activePageIndex(), 0);

    // Yes without a reset source: the defaults, applied; the showing window stays where it is.
    prompts.answers.push_back(Answer::Yes);
    settings->ButtonReset->click();
    EXPECT_EQ(settings->SpinEdit11->value(), 85);
    EXPECT_EQ(settings->Panel1->colour(), kRed);
    EXPECT_EQ(settings->Panel13->caption(), "FF:00:00");
    // A reset brings page 1 of the outer control to the front; it was at 0 until now. The inner
    // one takes its page from the loaded values, here the default 0 and not the 2 stored in the
    // file.
    EXPECT_EQ(settings->PageControl1->activePageIndex(), 1);
    EXPECT_EQ(settings->PageControl2->activePageIndex(), 0);
    EXPECT_EQ(clock->geometry(), QRect(0, 0, 200, 200));
    // These bounds still come from the settings file, because a window in view is not moved.
    EXPECT_EQ(settingsBounds(), QRect(10, 20, 500, 300));

    // Yes from the clock menu with a reset source, the settings window hidden: its values, and
    // its position for the settings window.
    writeFile(resetSource(),
              crlf({"[POSITION]", "Left=70", "Top=80", "Width=520", "Height=310", "[OPTION]", "Length1=33",
                    "Color1=clNavy", "LastPage2=3", "ShowBoth9=0", "Maximize9=1"}));
    // Hiding it is what lets the next reset move the window to the position in the source.
    settings->hide();
    // Leaves the page a reset selects, so finding 1 again below shows that the reset switched it.
    settings->PageControl1->setActivePageIndex(2);
    prompts.answers.push_back(Answer::Yes);
    clock->P1ResetAll->trigger();
    EXPECT_EQ(settings->SpinEdit11->value(), 33);
    EXPECT_EQ(settings->Panel13->caption(), "00:00:80");
    EXPECT_EQ(settings->PageControl1->activePageIndex(), 1);
    EXPECT_EQ(settings->PageControl2->activePageIndex(), 3);
    EXPECT_EQ(settingsBounds(), QRect(70, 80, 520, 310));
    // The display mode and the maximised state are start-up matters.
    EXPECT_FALSE(settings->isVisible());
    // ShowBoth9=0 and Maximize9=1 in the source would have changed both ticks if they had been
    // applied.
    EXPECT_TRUE(clock->P1ShowBoth->ticked());
    EXPECT_FALSE(clock->P1Maximize->ticked());
    EXPECT_EQ(clock->geometry(), QRect(0, 0, 200, 200));

    // Hidden again without a reset source: the middle third of the work area.
    ASSERT_TRUE(QFile::remove(resetSource()));
    prompts.answers.push_back(Answer::Yes);
    clock->P1ResetAll->trigger();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // settingsBounds includes the window frame while size() does not. The difference is added to
    // the minimum sizes below so that both sides are compared with the frame.
    const QSize frame = settingsBounds().size() - settings->size();
    // On a work area of 1920 by 1080 this puts the corner at 640, 360. The window is a third of
    // the area in size unless its minimum plus the frame is larger.
    EXPECT_EQ(settingsBounds(),
              QRect(area.width() / 3, area.height() / 3,
                    std::max(area.width() / 3, settings->minimumWidth() + frame.width()),
                    std::max(area.height() / 3, settings->minimumHeight() + frame.height())));

    // One refusal and three confirmed resets, so none went ahead without asking.
    EXPECT_EQ(prompts.questions.size(), 4u);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(readFile(settingsFile()), settingsBefore) << "a reset writes nothing";
}

TEST_F(Reset, InstalledResetSourceServesWhenNoneLiesBesideTheExecutable)
{
    // Same file name as the source beside the executable, but in the installed data folder.
    const QString installed = dataFolder() + "/" + QFileInfo(resetSource()).fileName();
    writeFile(installed, crlf({"[OPTION]", "Length1=44"}));
    start();

    prompts.answers.push_back(Answer::Yes);
    settings->ButtonResetClick();
    EXPECT_EQ(settings->SpinEdit11->value(), 44);

    // Both sources now exist with different lengths. 55 shows that the one beside the executable
    // wins over the installed 44, and that the choice is made anew at each reset.
    writeFile(resetSource(), crlf({"[OPTION]", "Length1=55"}));
    prompts.answers.push_back(Answer::Yes);
    settings->ButtonResetClick();
    EXPECT_EQ(settings->SpinEdit11->value(), 55);
    EXPECT_TRUE(prompts.errors.empty());
}

// A program in a folder whose name is not UTF-8 cannot be named in a desktop entry: a clear
// message, no question and no file.
TEST_F(NamedFiles, ShortcutToAProgramWhosePathIsNotUtf8IsRefusedWithAMessage)
{
    start();
    // The byte e9 followed by a slash is not valid UTF-8. A QString could not carry it unchanged,
    // so the path is put together as a std::string.
    const std::string latin = home.path().toStdString() + "/bin\xe9/wendimore";
    setExecutablePathOverride(latin);
    settings->ButtonScStartUpClick();
    EXPECT_TRUE(prompts.questions.empty());
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_TRUE(prompts.notices[0].contains(QStringLiteral("UTF-8"))) << prompts.notices[0].toStdString();
    EXPECT_TRUE(prompts.notices[0].startsWith(QStringLiteral("フォルダ スタートアップ に \r\n")));
    // The refusal has to come before anything is written to the autostart folder.
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/autostart/Wendimore.desktop"));
}

// ---- folders named in any script -------------------------------------------------------------------

using FolderNames = SettingsFilesFixture;

// The configuration folder and the executable's folder named in other scripts: the settings file
// read at the start and written at the close, a sample installed and loaded, the reset sources
// beside the executable and in the installed data folder, and the paths in what the user reads.
TEST_F(FolderNames, EveryScriptServesTheSettingsTheSamplesAndTheReset)
{
    for (const ScriptName &c : kScriptNames) {
        SCOPED_TRACE(c.script);
        // Closes the run of the previous script before the folders move, and the lists are emptied
        // so that the checks concern this script alone.
        endRun();
        prompts.notices.clear();
        prompts.errors.clear();
        const QString name = QString::fromUtf8(c.name);
        // Comes before the files are written, because the path helpers used from here on must
        // already point below the folder with the new name.
        placeUnder(home.path() + "/" + name);
        // 61 to 64 each mark one source: the settings file, the sample, the installed reset source
        // and the one beside the executable. The value in the field then tells which file was
        // read.
        writeFile(settingsFile(), crlf({"[OPTION]", "Length1=61"}));
        writeFile(exeDir() + "/" + name + ".set", crlf({"[OPTION]", "Length1=62"}));
        start();
        EXPECT_EQ(settings->SpinEdit11->value(), 61);

        settings->ButtonSetSampleClick();
        EXPECT_EQ(prompts.notices, std::vector<QString>{"設定サンプルを導入しました。\r\n" + name + ".set\r\n"});
        prompts.files.push_back(perUserFolder() + "/" + name + ".set");
        settings->ButtonLoadClick();
        EXPECT_EQ(settings->SpinEdit11->value(), 62);

        writeFile(dataFolder() + "/" + QFileInfo(resetSource()).fileName(), crlf({"[OPTION]", "Length1=63"}));
        prompts.answers.push_back(Answer::Yes);
        settings->ButtonResetClick();
        EXPECT_EQ(settings->SpinEdit11->value(), 63) << "the installed reset source";
        writeFile(resetSource(), crlf({"[OPTION]", "Length1=64"}));
        prompts.answers.push_back(Answer::Yes);
        settings->ButtonResetClick();
        EXPECT_EQ(settings->SpinEdit11->value(), 64) << "the reset source beside the executable";

        // Writes the settings as a close does. The 64 from the last reset must reach the file,
        // along with both paths in this script.
        ASSERT_TRUE(settings->FormCloseQuery());
        const QByteArray saved = readFile(settingsFile());
        EXPECT_TRUE(sectionLines(saved, "PROGRAM").contains("Path=" + exeDir()));
        EXPECT_TRUE(sectionLines(saved, "PROGRAM").contains("IniFile=" + settingsFile()));
        EXPECT_TRUE(sectionLines(saved, "OPTION").contains("Length1=64"));
        EXPECT_TRUE(prompts.errors.empty());
    }
}
