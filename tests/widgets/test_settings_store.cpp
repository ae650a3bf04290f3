// SPDX-License-Identifier: MIT
// Settings files in, controls, windows and the saved file out: the per-user settings file read at
// start-up, the save at close, and named files loaded later.
#include "../support/settings_files.h"

#include "settings/value_forms.h"

#include <QRegularExpression>
#include <QScreen>
#include <functional>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

constexpr TColor kLime = rgbColour(0, 255, 0);
constexpr TColor kYellow = rgbColour(255, 255, 0);
constexpr TColor kFuchsia = rgbColour(255, 0, 255);
// A TColor holds red in its lowest byte, so this colour (4F, BF, FF in hexadecimal) is written
// $00FFBF4F in a settings file, while a pixel of the drawn surface reads 0x4FBFFF.
constexpr TColor kFrameBlue = rgbColour(79, 191, 255);

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

// ---- one settings file at start-up, then the save at close --------------------------------------

struct StartUpCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    QStringList file;   // the settings file's lines
    // Compared as a whole: an empty list means that the load must report nothing.
    QStringList errors; // what the load reports
    std::function<void(TWendimoreForm &, TForm2 &)> check;
    // Only these lines are looked for; other lines in the section are not compared.
    QStringList saved; // lines the OPTION section holds after the close
};

class StartUpLoad : public SettingsFilesFixture, public ::testing::WithParamInterface<StartUpCase> { };

// Takes one row through a whole run. The file must be written before start(), which reads it, and
// the checks must come before the close, which hides the clock and rewrites the file.
TEST_P(StartUpLoad, ControlsWindowsAndTheNextSave)
{
    const StartUpCase &c = GetParam();
    writeFile(settingsFile(), crlf(c.file));
    start();
    // Fired by hand so that the checks, some of which read the clock's pixels, need not wait for a
    // tick.
    clock->Timer1->fire();

    EXPECT_EQ(QStringList(prompts.errors.begin(), prompts.errors.end()), c.errors);
    c.check(*settings, *clock);

    // The close query does the save itself, so the file can be read back as soon as it returns
    // true.
    ASSERT_TRUE(settings->FormCloseQuery());
    const QStringList option = sectionLines(readFile(settingsFile()), "OPTION");
    for (const QString &line : c.saved)
        EXPECT_TRUE(option.contains(line)) << line.toStdString() << " not saved";
}

// The saved lines show what a value became, not what was read: Length1=150 is held as 99 and
// written as Length1=99, so the next start finds a value in range.
const StartUpCase kStartUpCases[] = {
    {"LengthBelowRangeLoadsAsMinimum",
     {"[OPTION]", "Length1=0"},
     {},
     [](TWendimoreForm &s, TForm2 &) { EXPECT_EQ(s.SpinEdit11->value(), 1); },
     {"Length1=1"}},
    {"LengthAboveRangeLoadsAsMaximum",
     {"[option]", "length1 = 150"},
     {},
     [](TWendimoreForm &s, TForm2 &) {
         // The lower-case section and key and the spaces around the equals sign do not hinder the
         // match; 150 is then cut to the field's maximum of 99.
         EXPECT_EQ(s.SpinEdit11->value(), 99);
         EXPECT_EQ(s.SpinEdit21->value(), 80); // the rest takes its defaults
     },
     {"Length1=99", "Length2=80"}},
    {"LaterShapeWins",
     {"[OPTION]", "Show51=1", "Show52=1"},
     {},
     [](TWendimoreForm &s, TForm2 &) {
         // Both keys ask for a shape, but the buttons exclude each other, so ticking the second
         // clears the first, and the save writes Show51=0.
         EXPECT_FALSE(s.RadioButton51->isChecked());
         EXPECT_TRUE(s.RadioButton52->isChecked());
         EXPECT_FALSE(s.RadioButton53->isChecked());
     },
     {"Show51=0", "Show52=1", "Show53=0"}},
    {"NoShapeDrawsACircle",
     {"[OPTION]", "Show51=0", "Show52=0", "Show53=0"},
     {},
     [](TWendimoreForm &s, TForm2 &clock) {
         // Three explicit zeros are a state of their own: the default Show51=1 does not come back,
         // at the load or at the save.
         EXPECT_FALSE(s.RadioButton51->isChecked() || s.RadioButton52->isChecked() || s.RadioButton53->isChecked());
         // A rectangle would cover the corner; the circle leaves it to the background.
         EXPECT_EQ(clock.surface().pixel(6, 6) & 0xFFFFFF, 0xFFFFFFu);
         // The default clock is 200 wide, so x = 100 is the middle of the top edge, where the
         // circle reaches the border and shows the frame colour. The mask drops the alpha byte.
         EXPECT_EQ(clock.surface().pixel(100, 1) & 0xFFFFFF, 0x4FBFFFu);
     },
     {"Show51=0", "Show52=0", "Show53=0"}},
    {"ColourBackgroundReadLastWins",
     {"[OPTION]", "TransParent7=1", "SetColor7=1", "Color7=clYellow"},
     {},
     [](TWendimoreForm &s, TForm2 &clock) {
         // TransParent7 and SetColor7 are both on; SetColor7 takes effect last, so the clock is
         // opaque and painted in Color7.
         EXPECT_FALSE(s.RadioButton72->isChecked());
         EXPECT_TRUE(s.RadioButton73->isChecked());
         EXPECT_FALSE(clock.transparentColor());
         EXPECT_EQ(clock.Color(), kYellow);
         EXPECT_TRUE(s.Panel7->isEnabled());
     },
     {"TransParent7=0", "SetColor7=1"}},
    {"SeeThroughBackground",
     {"[OPTION]", "TransParent7=1", "SetColor7=0", "Color7=clFuchsia", "Brush8=3"},
     {},
     [](TWendimoreForm &s, TForm2 &clock) {
         EXPECT_TRUE(s.RadioButton72->isChecked());
         EXPECT_TRUE(clock.transparentColor());
         // Color7 serves here as the colour that is seen through, not as a painted background, and
         // its panel is disabled.
         EXPECT_EQ(clock.transparentColorValue(), kFuchsia);
         EXPECT_FALSE(s.Panel7->isEnabled());
         // Brush8=3 is in range and would otherwise stand; the see-through background forces it to
         // 0, and the save writes that 0.
         EXPECT_EQ(s.RadioGroup8->itemIndex(), 0); // the see-through background has no pattern
         EXPECT_EQ(clock.faceSettings().pattern, 0);
     },
     {"TransParent7=1", "SetColor7=0", "Color7=clFuchsia", "Brush8=0"}},
    {"PatternPastTheEndIsTheLast",
     {"[OPTION]", "Brush8=9"},
     {},
     [](TWendimoreForm &s, TForm2 &clock) {
         // The patterns run from 0 to 7, so 9 is cut to 7.
         EXPECT_EQ(s.RadioGroup8->itemIndex(), 7);
         EXPECT_EQ(clock.faceSettings().pattern, 7);
     },
     {"Brush8=7"}},
    {"PatternBelowZeroIsNone",
     {"[OPTION]", "Brush8=-4"},
     {},
     [](TWendimoreForm &s, TForm2 &clock) {
         // Anything below zero becomes -1, no item chosen, which is not the same as item 0; -4 is
         // therefore saved as -1.
         EXPECT_EQ(s.RadioGroup8->itemIndex(), -1);
         EXPECT_EQ(clock.faceSettings().pattern, -1);
     },
     {"Brush8=-1"}},
    {"PageOutsideTheControlIsNone",
     {"[OPTION]", "LastPage1=2", "LastPage2=7"},
     {},
     [](TWendimoreForm &s, TForm2 &) {
         EXPECT_EQ(s.PageControl1->activePageIndex(), 2);
         // Unlike a pattern, a page index past the end does not fall back to the last one: 7
         // selects no page and is saved as -1.
         EXPECT_EQ(s.PageControl2->activePageIndex(), -1);
     },
     {"LastPage1=2", "LastPage2=-1"}},
    {"ColoursByNameOrNumber",
     {"[OPTION]", "Color1=255", "Color4=16760655", "Color7=clbtnface"},
     {},
     [](TWendimoreForm &s, TForm2 &) {
         // 255 is 0x0000FF, with only the red byte set, and is saved by name as clRed. 16760655 is
         // 0x00FFBF4F, which has no name and is saved as a hexadecimal number. Names are read in
         // any case but written in their usual spelling.
         EXPECT_EQ(s.Panel1->colour(), rgbColour(255, 0, 0));
         EXPECT_EQ(s.Panel4->colour(), kFrameBlue);
         EXPECT_EQ(s.Panel7->colour(), clBtnFace);
     },
     {"Color1=clRed", "Color4=$00FFBF4F", "Color7=clBtnFace"}},
    // The malformed value costs only its own key: later keys load and the settings are applied.
    {"MalformedColourTakesItsDefault",
     {"[OPTION]", "Color2=green", "Length3=33", "Color7=clYellow"},
     {"'green' is not a valid integer value"},
     [](TWendimoreForm &s, TForm2 &clock) {
         // Without its prefix "green" is neither a colour name nor a number, so Color2 falls back
         // to lime.
         EXPECT_EQ(s.Panel2->colour(), kLime);
         EXPECT_EQ(s.SpinEdit31->value(), 33);
         EXPECT_EQ(s.Panel7->colour(), kYellow);
         // The captions give red, green and blue in hexadecimal. That they match the panels shows
         // that the settings were applied after the error, not merely read.
         EXPECT_EQ(s.Panel23->caption(), "00:FF:00");
         EXPECT_EQ(s.Panel73->caption(), "FF:FF:00");
         EXPECT_EQ(clock.Color(), kYellow);
     },
     {"Color2=clLime", "Length3=33", "Color7=clYellow"}},
    {"StartValuesTakeEffectAtStart",
     {"[OPTION]", "ShowBoth9=0", "Maximize9=1"},
     {},
     [](TWendimoreForm &s, TForm2 &clock) {
         // ShowBoth9=0 starts the program with the clock alone: the settings window stays hidden
         // and the menu ticks the other item.
         EXPECT_FALSE(s.isVisible());
         EXPECT_TRUE(clock.P1ClockOnly->ticked());
         EXPECT_FALSE(clock.P1ShowBoth->ticked());
         EXPECT_TRUE(clock.P1Maximize->ticked());
         // Maximised means the whole screen, not the work area that workArea() returns.
         EXPECT_EQ(clock.geometry(), QGuiApplication::primaryScreen()->geometry());
     },
     {"ShowBoth9=0", "Maximize9=1"}},
};

INSTANTIATE_TEST_SUITE_P(SettingsFile, StartUpLoad, ::testing::ValuesIn(kStartUpCases),
                         [](const ::testing::TestParamInfo<StartUpCase> &info) { return info.param.name; });

// ---- the save ------------------------------------------------------------------------------------

using SettingsStore = SettingsFilesFixture;

TEST_F(SettingsStore, MissingFileGivesDefaultsAndTheCloseWritesThemExactly)
{
    start();
    // The folder is made by the first save, so a run that never closes properly leaves nothing
    // behind.
    EXPECT_FALSE(QFileInfo::exists(makerFolder())) << "start-up creates nothing";
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(clock->geometry(), QRect(0, 0, 200, 200));
    // The settings window in the middle third of the work area, frame included, as far as the
    // size at which its controls fit allows.
    const QSize third(workArea().width() / 3, workArea().height() / 3);
    // The outer bounds less the inner size. minimumSizeHint() knows nothing of the frame, so this
    // is added before it is compared with a third of the work area, which is an outer size.
    const QSize frame = settingsBounds().size() - settings->size();
    EXPECT_NE(frame, QSize(0, 0)) << "the platform frames windows";
    EXPECT_EQ(settingsBounds(),
              QRect(QPoint(third.width(), third.height()), third.expandedTo(settings->minimumSizeHint() + frame)));

    ASSERT_TRUE(settings->FormCloseQuery());
    EXPECT_FALSE(clock->isVisible());
    // The fallback file is for a per-user folder that cannot be used; a normal save must not write
    // it as well.
    EXPECT_FALSE(QFileInfo::exists(fallbackFile()));
    const QRect s = settingsBounds();
    // Compared byte for byte, so the order of sections and keys, the blank lines and the line ends
    // all count. Only the paths, the closing time and the window's bounds are taken from the run.
    const QByteArray expected = crlf({
        "[PROGRAM]",
        "Name=" + exeName(),
        "Path=" + exeDir(),
        "Version=V1.1",
        "IniFile=" + settingsFile(),
        "LastClose=" + QString::fromStdString(lastCloseText(now)),
        "",
        "[POSITION]",
        QString("Left=%1").arg(s.x()),
        QString("Top=%1").arg(s.y()),
        QString("Width=%1").arg(s.width()),
        QString("Height=%1").arg(s.height()),
        "",
        "[OPTION]",
        "Left0=0",
        "Top0=0",
        "Width0=200",
        "Height0=200",
        "Reverse1=1",
        "Length1=85",
        "Width1=5",
        "Color1=clRed",
        "Reverse2=0",
        "Length2=80",
        "Width2=10",
        "Color2=clLime",
        "Reverse3=0",
        "Length3=40",
        "Width3=20",
        "Color3=clBlue",
        "Show4=1",
        "Expand4=0",
        "Length4=15",
        "Width4=5",
        "Color4=clGray",
        "Show5=1",
        "Show51=1",
        "Show52=0",
        "Show53=0",
        "Width5=15",
        "Color5=$00FFBF4F",
        "Random7=0",
        "Random71=10",
        "TransParent7=0",
        "SetColor7=1",
        "Color7=clWhite",
        "Brush8=0",
        "AlphaBlend62=0",
        "AlphaBlendValue62=50",
        "AlphaBlend63=0",
        "StayOnTop9=0",
        "Square9=0",
        "ShowHint9=0",
        "ShowBoth9=1",
        "Maximize9=0",
        "LastPage1=0",
        "LastPage2=0",
        "",
    });
    EXPECT_EQ(readFile(settingsFile()), expected);
}

TEST_F(SettingsStore, WideClockKeepsItsStartBoundsWhileTheSizeFieldIsClamped)
{
    writeFile(settingsFile(), crlf({"[OPTION]", "Left0=-30", "Top0=40", "Width0=5000", "Height0=150"}));
    // The start-up as the program does it, looked at before the clock window exists.
    settings = std::make_unique<TWendimoreForm>();
    settings->FormCreate();
    // The start bounds are kept as read, even the negative left edge and the 5000 that the size
    // field cannot hold.
    EXPECT_EQ(processValues().clockStartBounds, QRect(-30, 40, 5000, 150));
    // The field's own range cuts 5000 to 2000; 150 fits and stays.
    EXPECT_EQ(settings->SpinEdit91->value(), 2000);
    EXPECT_EQ(settings->SpinEdit92->value(), 150);
    // Applying gives the size fields the screen's size as their bounds without clamping again.
    EXPECT_EQ(settings->SpinEdit91->maxValue(), QGuiApplication::primaryScreen()->size().width());
}

TEST_F(SettingsStore, StartValuesLoadedLaterChangeNothingAndTheSaveWritesTheMenu)
{
    start();
    // The file loaded below asks for the opposite of this tick, so the checks after it can tell a
    // change from none.
    ASSERT_TRUE(clock->P1ShowBoth->ticked());
    const QString named = perUserFolder() + "/later.set";
    writeFile(named, crlf({"[OPTION]", "ShowBoth9=0", "Maximize9=1"}));
    // Queued before the click, because the file dialog takes its answer from here.
    prompts.files.push_back(named);
    settings->ButtonLoadClick();

    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(clock->P1ShowBoth->ticked());
    EXPECT_FALSE(clock->P1Maximize->ticked());
    EXPECT_EQ(clock->geometry(), QRect(0, 0, 200, 200));

    ASSERT_TRUE(settings->FormCloseQuery());
    const QStringList option = sectionLines(readFile(settingsFile()), "OPTION");
    // The save takes both values from the menu ticks, so the 0 and 1 of the loaded file do not
    // reach the settings file.
    EXPECT_TRUE(option.contains("ShowBoth9=1"));
    EXPECT_TRUE(option.contains("Maximize9=0"));
}

TEST_F(SettingsStore, ForeignSectionSurvivesTwoSavesAheadOfOurs)
{
    // The foreign section has what a key table would lose: a line without an equals sign and a key
    // given twice. Only the spaces around the equals sign go.
    writeFile(settingsFile(),
              crlf({"[OPTION]", "Length1=60", "", "[USER]", "note = keep me", "bare line", "note=again"}));
    start();
    const QStringList user{"note=keep me", "bare line", "note=again"};
    // The second save works on the output of the first, where [USER] already stands in front; a
    // section copied twice or moved again would show here.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(settings->FormCloseQuery());
        const QByteArray file = readFile(settingsFile());
        const QStringList headers = QString::fromUtf8(file).split("\r\n").filter(QRegularExpression("^\\["));
        EXPECT_EQ(headers, QStringList({"[USER]", "[PROGRAM]", "[POSITION]", "[OPTION]"}));
        EXPECT_EQ(sectionLines(file, "USER"), user);
        EXPECT_TRUE(sectionLines(file, "OPTION").contains("Length1=60"));
    }
}

TEST_F(SettingsStore, CloseWritesTheFallbackFileWhenThePerUserFolderCannotBeMade)
{
    // A plain file at the folder's path makes creating the folder fail.
    writeFile(makerFolder(), "a file in the way");
    start();
    ASSERT_TRUE(settings->FormCloseQuery());
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_FALSE(clock->isVisible());
    const QByteArray fallback = readFile(fallbackFile());
    // IniFile names the file really written, not the one that was tried first.
    EXPECT_TRUE(sectionLines(fallback, "PROGRAM").contains("IniFile=" + fallbackFile()));
    EXPECT_TRUE(sectionLines(fallback, "OPTION").contains("Length1=85"));
    EXPECT_EQ(readFile(makerFolder()), "a file in the way");
}

// Files that no system lets a save replace; each system adds its own ways.
TEST_F(SettingsStore, UnwritableSettingsFileKeepsTheProgramOpen)
{
    start();
    // Each entry gives a name, a step that blocks the settings file and the start of the expected
    // message. Here a folder stands where the file should go.
    expectCloseRefusedFor({
        {"folder in the way", [](const QString &path) { return QDir().mkpath(path); },
         "Cannot open file \"" + settingsFile() + "\". "},
    });
}

TEST_F(SettingsStore, NamedFileThatCannotBeOpenedLeavesTheSettingsAlone)
{
    start();
    // 42 is not the default of 85, so a load that first reset the controls would be noticed.
    settings->SpinEdit11->setValue(42);
    const QString folder = perUserFolder() + "/folder.set";
    ASSERT_TRUE(QDir().mkpath(folder));
    prompts.files.push_back(folder);
    settings->ButtonLoadClick();
    ASSERT_EQ(prompts.errors.size(), 1u);
    // Only the start is compared, since the system's own reason follows it.
    EXPECT_TRUE(prompts.errors[0].startsWith("Cannot open file \"" + folder + "\". "));
    EXPECT_EQ(settings->SpinEdit11->value(), 42);
}

// A signal or a log-off while a load's error box is open saves every value the file named (the
// bad colour as its default), never the keys before the bad one with design values after it.
TEST_F(SettingsStore, CloseWhileALoadReportsAnErrorSavesTheWholeLoad)
{
    // The bad colour stands between good keys. Width0=300 and Length2=50 differ from their
    // defaults of 200 and 80, so they show that keys on both sides of it were saved.
    const QByteArray bad = crlf({"[OPTION]", "Width0=300", "Color1=bogus", "Length2=50", "Square9=0"});
    const QString named = perUserFolder() + "/bad.set";
    const struct {
        const char *what;
        std::function<void()> load;
        // Run from inside `load`, while the error box is open.
        std::function<void()> interrupt;
    } cases[] = {
        {"start-up, signal",
         [&] {
             writeFile(settingsFile(), bad);
             start();
         },
         [&] { settings->closeForSignal(); }},
        {"start-up, log-off",
         [&] {
             writeFile(settingsFile(), bad);
             start();
         },
         [&] { EXPECT_TRUE(settings->FormCloseQuery()); }},
        {"named file, signal",
         [&] {
             // Started without a settings file, so the only error comes from the named file.
             start();
             writeFile(named, bad);
             prompts.files.push_back(named);
             settings->ButtonLoadClick();
         },
         [&] { settings->closeForSignal(); }},
        {"reset, signal",
         [&] {
             start();
             writeFile(resetSource(), bad);
             prompts.answers.push_back(Answer::Yes);
             settings->ButtonResetClick();
         },
         [&] { settings->closeForSignal(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the previous case's run before its files are removed, so that each case starts from
        // nothing.
        endRun();
        QFile::remove(settingsFile());
        QFile::remove(resetSource());
        prompts.errors.clear();
        int interrupted = 0;
        // Only the first error box interrupts. The count goes up before the call, so an error
        // raised by the interruption itself cannot start another, but would fail the check below.
        prompts.whileErrorShown = [&] {
            if (interrupted++ == 0)
                c.interrupt();
        };
        c.load();
        // The hook refers to variables of this pass of the loop and must not outlive them.
        prompts.whileErrorShown = nullptr;
        EXPECT_EQ(interrupted, 1);
        const QStringList option = sectionLines(readFile(settingsFile()), "OPTION");
        for (const char *line : {"Width0=300", "Color1=clRed", "Length2=50", "Square9=0"})
            EXPECT_TRUE(option.contains(line)) << line << " not saved";
    }
}

// The window opens no smaller than the size at which its controls fit, each way on its own,
// whatever size was stored or came from the work area; a larger size stays as it is. Growing does
// not carry it off the work area: it moves back from the right and bottom edges as far as it grew.
// The bounds it opened with are saved.
TEST_F(SettingsStore, OpensNoSmallerThanItsControlsFit)
{
    struct Row {
        const char *name;
        std::optional<QRect> stored; // outer bounds; none: a third of the work area
        bool atTheEdges = false;     // ends at the work area's right and bottom edges
    };
    // Wide and low must grow in height only, narrow and high in width only; the large one must
    // keep its size.
    const Row rows[] = {
        {"a third of the work area", std::nullopt},
        {"stored small", QRect(10, 20, 120, 60)},
        {"stored wide and low", QRect(10, 20, 700, 100)},
        {"stored narrow and high", QRect(10, 20, 200, 500)},
        {"stored large", QRect(10, 20, 700, 500)},
        {"stored small near the right and bottom edges", QRect(600, 700, 120, 60), true},
    };
    const QRect work = workArea();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        endRun();
        QFile::remove(settingsFile());
        QRect asked(work.width() / 3, work.height() / 3, work.width() / 3, work.height() / 3);
        if (r.stored) {
            asked = *r.stored;
            writeFile(settingsFile(),
                      crlf({"[POSITION]", QString("Left=%1").arg(asked.left()), QString("Top=%1").arg(asked.top()),
                            QString("Width=%1").arg(asked.width()), QString("Height=%1").arg(asked.height())}));
        }
        start();
        ASSERT_TRUE(settings->isVisible());
        // Known only once the window exists, so the expected bounds are worked out after the
        // start.
        const QSize fit = settings->minimumSizeHint();
        const QSize frame = settingsBounds().size() - settings->size();
        if (!r.stored) {
            // On a larger work area the third would already fit, and this row would no longer test
            // any growth.
            ASSERT_LT(asked.width(), fit.width() + frame.width()) << "the work area's third is too small";
        }
        const QSize size = asked.size().expandedTo(fit + frame);
        // QRect::bottomRight() is the last pixel inside, so 1 is added to reach the edge. In a
        // work area 800 wide from 0 that gives 799 + 1, and a window 500 wide starts at 300.
        const QPoint place = r.atTheEdges ? work.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())
                                          : asked.topLeft();
        EXPECT_EQ(settingsBounds(), QRect(place, size));

        ASSERT_TRUE(settings->FormCloseQuery());
        const QStringList position = sectionLines(readFile(settingsFile()), "POSITION");
        // The saved size is the grown one, frame included, so the next start has nothing left to
        // correct.
        EXPECT_EQ(position, QStringList({QString("Left=%1").arg(place.x()), QString("Top=%1").arg(place.y()),
                                         QString("Width=%1").arg(size.width()),
                                         QString("Height=%1").arg(size.height())}));
    }
}

TEST_F(SettingsStore, PositionIsReadOnlyWhileTheSettingsWindowIsHidden)
{
    writeFile(settingsFile(), crlf({"[POSITION]", "Left=10", "Top=20", "Width=500", "Height=300"}));
    start();
    ASSERT_TRUE(settings->isVisible());
    EXPECT_EQ(settingsBounds(), QRect(10, 20, 500, 300));

    const QString named = perUserFolder() + "/elsewhere.set";
    writeFile(named, crlf({"[POSITION]", "Left=50", "Top=60", "Width=600", "Height=400", "[OPTION]", "Length1=44"}));
    prompts.files.push_back(named);
    settings->ButtonLoadClick();
    // The new length shows that the file was read, so the unchanged bounds below mean that its
    // position was passed over.
    EXPECT_EQ(settings->SpinEdit11->value(), 44);
    EXPECT_EQ(settingsBounds(), QRect(10, 20, 500, 300));

    settings->hide();
    // The same file once more: only the window's being hidden differs from the first load.
    prompts.files.push_back(named);
    settings->ButtonLoadClick();
    EXPECT_EQ(settingsBounds(), QRect(50, 60, 600, 400));
}

TEST_F(SettingsStore, BoundsTheWindowManagerImposesAreNotSaved)
{
    // A tiling compositor marks the window it tiles over the whole output as maximised (Sway); the
    // next start on another desktop would show the window that large, and not tiled.
    for (const Qt::WindowState imposed : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(imposed);
        writeFile(settingsFile(), crlf({"[POSITION]", "Left=10", "Top=20", "Width=500", "Height=300"}));
        start();
        // The normal bounds must be in place before the state is imposed, since they are what the
        // save has to write.
        ASSERT_EQ(settingsBounds(), QRect(10, 20, 500, 300));
        settings->setWindowState(imposed);
        // Lets the change of state and size reach the window before its bounds are read.
        QCoreApplication::processEvents();
        // If the window had not grown, the check of the saved bounds would pass without testing
        // anything.
        ASSERT_GT(settingsBounds().width(), 500) << "the platform gives the window the screen";

        ASSERT_TRUE(settings->FormCloseQuery());
        EXPECT_EQ(sectionLines(readFile(settingsFile()), "POSITION"),
                  QStringList({"Left=10", "Top=20", "Width=500", "Height=300"}));
        clock.reset();
        settings.reset();
        // These values outlive the windows, as the clock's start bounds do, so they are cleared
        // for the next pass to be a true start-up.
        processValues() = ProcessValues{};
    }
}
