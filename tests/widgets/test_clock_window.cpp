// SPDX-License-Identifier: MIT
// The clock window: its context menu and display modes, the mouse zones, the wheel zoom, the exit.
#include "tests/support/app_fixture.h"
#include "tests/widgets/widget_events.h"

#include "clock/hit_zone.h"
#include "platform/data_locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWindow>
#include <map>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

// The whole primary screen, taskbar area included, which is what 最大化 is expected to fill. It needs
// a running QGuiApplication.
QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

// Each test calls startWith() first, which lays down the settings file and then lets the fixture's
// start() build the two windows. Table tests call it again for every row that needs a fresh
// program.
class ClockWindow : public AppFixture {
protected:
    // Starts the program on a settings file with these OPTION lines (none: no file at all).
    void startWith(const QStringList &optionLines = {})
    {
        // The earlier run has to end before its settings file is replaced, since startWith() may
        // be called several times in one test.
        endRun();
        const QString path = QString::fromStdString(GetAppIniFileName1());
        // The result is ignored because a missing file is a normal case here. With no option lines
        // the program then starts without any settings file, which the exit test depends on.
        QFile::remove(path);
        if (!optionLines.isEmpty()) {
            // A fatal failure here returns from startWith() alone; the test that called it goes on
            // with its next statement.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The file is opened without the Text flag, so the line ends reach the disk as
            // written: {"ShowBoth9=0"} gives "[OPTION]\r\nShowBoth9=0\r\n". QFile goes out of
            // scope with this block, which flushes and closes it before start() runs.
            file.write(("[OPTION]\r\n" + optionLines.join("\r\n") + "\r\n").toUtf8());
        }
        start();
        ASSERT_TRUE(clock->isVisible());
    }

    // Saves to a file of its own in the test's home folder, so the program's settings file stays
    // as it is, and returns the text. An empty string from SaveSettings means success. The checks
    // are EXPECT_ because ASSERT_ cannot be used in a function that returns a value.
    QString savedSettings()
    {
        const QString path = home.path() + "/saved.ini";
        EXPECT_EQ(settings->SaveSettings(path), QString());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }
};

// ---- The menu ---------------------------------------------------------------------------------

struct MenuRow {
    int depth;               // 0 top level, 1 inside a submenu
    // A pointer to member, since the table exists before any TForm2 does; the test applies it to
    // its own clock with clock.*row.item.
    MenuItem *TForm2::*item; // nullptr for a separator
    // Compared as UTF-8. For a separator neither the caption nor the hint is compared; the "-"
    // only shows up in the failure trace.
    const char *caption;
    const char *hint;
    bool submenu = false;
    // Compared with the action's isCheckable().
    bool autoTick = false;
};

// The rows stand in the order flatten() visits the menu: a submenu's own row, then its entries at
// depth 1, then the next top-level row. A new menu item needs its row at the matching place,
// because rows and actions are paired by index.
const MenuRow kMenu[] = {
    {0, &TForm2::P1Data, "データ", "Data", true},
    {1, &TForm2::P1LoadData, "読込み...", "Load DataFile"},
    {1, &TForm2::P1SaveData, "名前を付けて保存...", "Save Data"},
    {0, &TForm2::P1ShortCut, "起動ショートカット", "ShortCut", true},
    {1, &TForm2::P1DeskTop, "デスクトップ登録", "To DeskTop"},
    {1, &TForm2::P1StartMenu, "スタートメニュー登録", "To StartMenu"},
    {1, &TForm2::P1StartUp, "スタートアップ登録", "To StartUp"},
    {0, &TForm2::P1System, "システム設定", "System", true},
    {1, &TForm2::P1SetDateTime, "日付と時刻の設定", "Set Date Time"},
    {1, &TForm2::P1ControlPanel, "コントロールパネルで設定", "Control Panel"},
    {0, nullptr, "-", ""},
    {0, &TForm2::P1ClockOnly, "時計だけ", "Clock Only", false, true},
    {0, &TForm2::P1ShowBoth, "時計＋設定", "Clock + Settings", false, true},
    {0, nullptr, "-", ""},
    {0, &TForm2::P1Square, "正方形", "Square", false, true},
    {0, &TForm2::P1Maximize, "最大化", "Maximize", false, true},
    {0, &TForm2::P1StayOnTop, "常に最前面に表示", "Stay OnTop", false, true},
    {0, nullptr, "-", ""},
    {0, &TForm2::P1CopyBMP, "画像をコピー", "Copy Picture Bmp"},
    {0, &TForm2::P1SaveBMP, "画像を保存...", "Save Picture Bmp..."},
    {0, nullptr, "-", ""},
    {0, &TForm2::P1ResetAll, "設定を初期化", "Reset ALL"},
    {0, nullptr, "-", ""},
    {0, &TForm2::P1Help, "ヘルプ", "Help", true},
    {1, &TForm2::P1ShowHelp, "ヘルプ表示", "Show Help"},
    {1, &TForm2::P1About, "バージョン情報", "About"},
    {1, &TForm2::P1Properties, "プロパティ表示", "Show Properties"},
    {1, nullptr, "-", ""},
    {1, &TForm2::P1Donation, "開発支援", "Donation"},
    {1, &TForm2::P1HomeSite, "ホームページ", "HomeSite"},
    {0, &TForm2::P1Exit, "閉じる", "Exit"},
};

// Walks the menu depth first and puts an action before the entries of its submenu. Separators are
// actions too and get an entry. It appends to out without clearing it, which is what lets the
// recursion share one list.
void flatten(QMenu *menu, int depth, std::vector<std::pair<int, QAction *>> &out)
{
    for (QAction *action : menu->actions()) {
        out.emplace_back(depth, action);
        if (action->menu())
            flatten(action->menu(), depth + 1, out);
    }
}

TEST(ClockMenu, HasEveryItemInOrder)
{
    TWendimoreForm settings;
    // The clock is built on the commands of the settings window, so settings is declared first
    // and, being destroyed in reverse order, outlives it.
    TForm2 clock(settings.commands(), settings.clockStart());
    std::vector<std::pair<int, QAction *>> actions;
    flatten(clock.PopupMenu1, 0, actions);
    // Fatal, because the loop below indexes kMenu with the position in actions and a longer menu
    // would read past the table's end.
    ASSERT_EQ(actions.size(), std::size(kMenu));
    for (size_t i = 0; i < actions.size(); ++i) {
        const MenuRow &row = kMenu[i];
        const auto &[depth, action] = actions[i];
        SCOPED_TRACE(::testing::Message() << i << " " << row.caption);
        EXPECT_EQ(depth, row.depth);
        // A separator has no member to compare, and applying a null member pointer to clock is
        // undefined, so the row ends here.
        if (!row.item) {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        // Compares the pointers, so a different action with the same caption at this place fails
        // as well.
        EXPECT_EQ(action, clock.*row.item);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(row.hint));
        EXPECT_EQ(action->menu() != nullptr, row.submenu);
        EXPECT_EQ(action->isCheckable(), row.autoTick);
    }
    EXPECT_TRUE(clock.P1ClockOnly->ticked()) << "ticked at creation";
    EXPECT_FALSE(clock.P1ShowBoth->ticked());
    for (MenuItem *item : {clock.P1Square, clock.P1Maximize, clock.P1StayOnTop})
        EXPECT_FALSE(item->ticked()) << item->text().toStdString();
}

// Records the mark each menu item is drawn with.
class MarkRecorder : public QProxyStyle {
public:
    // Mutable because drawControl() is const in QStyle. The key is the item's text, so if two
    // items shared a caption the one drawn last would win.
    mutable std::map<QString, QStyleOptionMenuItem::CheckType> marks;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The cast gives null for an option that is not a menu item's. The element is checked too,
        // since other menu parts are drawn with the same option type.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option); item && element == CE_MenuItem)
            marks[item->text] = item->checkType;
        // The base style still does the drawing; the recorder only listens.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

TEST(ClockMenu, DisplayModesAreDrawnAsRadioItemsTheOthersAsTicks)
{
    TWendimoreForm settings;
    TForm2 clock(settings.commands(), settings.clockStart());
    MarkRecorder recorder;
    clock.PopupMenu1->setStyle(&recorder);
    clock.PopupMenu1->popup(QPoint(10, 10));
    // grab() renders the menu at once, which calls drawControl() for its items without waiting for
    // a paint event from the event loop.
    clock.PopupMenu1->grab();
    clock.PopupMenu1->hide();
    // setStyle() takes no ownership, and recorder, declared after clock, is destroyed before it.
    // Without this line the menu would be left pointing at a dead style.
    clock.PopupMenu1->setStyle(nullptr);
    const std::pair<const char *, QStyleOptionMenuItem::CheckType> rows[] = {
        {"時計だけ", QStyleOptionMenuItem::Exclusive},
        {"時計＋設定", QStyleOptionMenuItem::Exclusive},
        {"正方形", QStyleOptionMenuItem::NonExclusive},
        {"最大化", QStyleOptionMenuItem::NonExclusive},
        {"常に最前面に表示", QStyleOptionMenuItem::NonExclusive},
        {"画像をコピー", QStyleOptionMenuItem::NotCheckable},
    };
    for (const auto &[caption, mark] : rows) {
        SCOPED_TRACE(caption);
        // Asserted first because operator[] would insert a missing caption with the value 0, which
        // is NotCheckable. The 画像をコピー row would then pass without the item having been drawn.
        ASSERT_EQ(recorder.marks.count(QString::fromUtf8(caption)), 1u);
        EXPECT_EQ(recorder.marks[QString::fromUtf8(caption)], mark);
    }
}

TEST(ClockMenu, F1ShowsTheHelpFromTheClockWindow)
{
    TWendimoreForm settings;
    TForm2 clock(settings.commands(), settings.clockStart());
    EXPECT_EQ(clock.P1ShowHelp->shortcut(), QKeySequence(Qt::Key_F1));
    // Qt activates a shortcut through the widgets its action has been added to, so the window
    // itself must hold the item besides the popup menu.
    EXPECT_TRUE(clock.actions().contains(clock.P1ShowHelp));
    // With this context F1 works while any window of the program is active, the settings window
    // included.
    EXPECT_EQ(clock.P1ShowHelp->shortcutContext(), Qt::ApplicationShortcut);
}

TEST_F(ClockWindow, OpeningTheMenuShowsTheSquareAndStayOnTopSettings)
{
    startWith();
    // Only the tick is set; nothing is triggered and the window is not maximised. No setting read
    // by the menu matches this tick, so it shows whether opening the menu overwrites more than its
    // two items.
    clock->P1Maximize->setTicked(true);
    // The order makes each of the two settings go on and off again, twice with both changing at
    // once, so a tick left over from the round before is noticed.
    for (const auto &[onTop, square] : {std::pair{true, false}, {false, true}, {true, true}, {false, false}}) {
        SCOPED_TRACE(::testing::Message() << "on top " << onTop << ", square " << square);
        settings->CheckBox91->setChecked(onTop);
        settings->CheckBox92->setChecked(square);
        // popup() returns while the menu is still open, unlike exec(), so the ticks can be read
        // before hide().
        clock->PopupMenu1->popup(clock->mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(clock->P1StayOnTop->ticked(), onTop);
        EXPECT_EQ(clock->P1Square->ticked(), square);
        EXPECT_TRUE(clock->P1Maximize->ticked()) << "not synchronised";
        EXPECT_TRUE(clock->P1ShowBoth->ticked()) << "not synchronised";
        clock->PopupMenu1->hide();
    }
}

TEST_F(ClockWindow, DisplayModesFollowTheStateTable)
{
    struct Row {
        const char *what;
        bool showBothAtStart;
        // Empty for the rows that check the state right after start-up.
        std::function<void(TForm2 &, TWendimoreForm &)> act;
        bool settingsVisible, clockOnly, showBoth;
    };
    // Clicking a mode that is already ticked unticks it and ticks nothing else, which is the third
    // state: neither mode, settings window hidden. Clicking an unticked mode ticks it and unticks
    // the other.
    const Row rows[] = {
        {"start-up, ShowBoth9 off", false, {}, false, true, false},
        {"start-up, ShowBoth9 on", true, {}, true, false, true},
        {"時計だけ when unticked", true, [](TForm2 &c, TWendimoreForm &) { c.P1ClockOnly->trigger(); }, false, true,
         false},
        {"時計だけ when ticked", false, [](TForm2 &c, TWendimoreForm &) { c.P1ClockOnly->trigger(); }, false, false,
         false},
        {"時計＋設定 when unticked", false, [](TForm2 &c, TWendimoreForm &) { c.P1ShowBoth->trigger(); }, true, false,
         true},
        {"時計＋設定 when ticked", true, [](TForm2 &c, TWendimoreForm &) { c.P1ShowBoth->trigger(); }, false, false,
         false},
        {"button 時計だけ表示", true, [](TForm2 &, TWendimoreForm &s) { s.ButtonVanish->click(); }, false, true, false},
        {"最大化 unticked by a click", false,
         [](TForm2 &c, TWendimoreForm &) {
             // Ticks the item by hand, so that trigger() finds it ticked and takes the way out of
             // 最大化 without the window having been maximised first. That way out ends in 時計＋設定.
             c.P1Maximize->setTicked(true);
             c.P1Maximize->trigger();
         },
         true, false, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        startWith({r.showBothAtStart ? "ShowBoth9=1" : "ShowBoth9=0"});
        // Calling an empty std::function would throw std::bad_function_call.
        if (r.act)
            r.act(*clock, *settings);
        EXPECT_EQ(settings->isVisible(), r.settingsVisible);
        EXPECT_EQ(clock->P1ClockOnly->ticked(), r.clockOnly);
        EXPECT_EQ(clock->P1ShowBoth->ticked(), r.showBoth);
        EXPECT_TRUE(clock->isVisible());
    }
}

TEST_F(ClockWindow, ShowingBothRestoresTheSettingsWindowAndKeepsItOnTop)
{
    startWith({"ShowBoth9=0"});
    // The settings window is hidden at this point, as ShowBoth9=0 starts with the clock only.
    // Showing it must also undo the minimised state, or it would be visible to Qt yet not to the
    // user.
    settings->setWindowState(Qt::WindowMinimized);
    clock->P1ShowBoth->trigger();
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(settings->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    EXPECT_TRUE(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The widget and its native window keep separate copies of the flags, so the hint is checked
    // on both.
    EXPECT_TRUE(settings->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ClockWindow, NeitherModeTickedIsSavedAsShowBothOff)
{
    startWith();
    ASSERT_TRUE(clock->P1ShowBoth->ticked());
    EXPECT_TRUE(savedSettings().contains("ShowBoth9=1"));
    // Unticks the item and leaves neither mode ticked. The file has no value for that state: it is
    // written as 0, and a program started on 0 comes up with 時計だけ ticked.
    clock->P1ShowBoth->trigger();
    EXPECT_TRUE(savedSettings().contains("ShowBoth9=0"));
}

TEST_F(ClockWindow, MaximiseCoversTheScreen)
{
    startWith({"ShowBoth9=0"});
    // Moves the window off the origin, so that ending at 0,0 proves that 最大化 sets the position as
    // well as the size.
    clock->move(30, 40);
    ASSERT_FALSE(settings->CheckBox92->isChecked());
    clock->P1Maximize->trigger();
    EXPECT_TRUE(clock->P1Maximize->ticked());
    EXPECT_EQ(clock->geometry(), QRect(QPoint(0, 0), screenSize()));
    EXPECT_FALSE(settings->CheckBox92->isChecked());
    // The size fields follow the window, so the maximised size is what they show.
    EXPECT_EQ(settings->SpinEdit91->value(), screenSize().width());
    EXPECT_EQ(settings->SpinEdit92->value(), screenSize().height());
    EXPECT_FALSE(settings->isVisible()) << "maximising leaves the display mode alone";
    EXPECT_TRUE(savedSettings().contains("Maximize9=1"));
}

TEST_F(ClockWindow, LeavingMaximiseGivesASquare200AndShowsTheSettingsWindow)
{
    startWith({"ShowBoth9=0"});
    clock->P1Maximize->trigger();
    ASSERT_EQ(clock->size(), screenSize());
    clock->P1Maximize->trigger();
    EXPECT_FALSE(clock->P1Maximize->ticked());
    // Leaving goes to a fixed place and size, not back to the bounds the window had before it was
    // maximised.
    EXPECT_EQ(clock->geometry(), QRect(0, 0, 200, 200));
    EXPECT_TRUE(settings->CheckBox92->isChecked());
    EXPECT_EQ(settings->SpinEdit91->value(), 200);
    EXPECT_EQ(settings->SpinEdit92->value(), 200);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(clock->P1ShowBoth->ticked());
    EXPECT_TRUE(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ClockWindow, SquareAndStayOnTopItemsSetTheSettings)
{
    startWith();
    // Unequal sides, so that squaring shows: 300 by 200 becomes 200 by 200.
    clock->setSize(300, 200);
    clock->P1Square->trigger();
    EXPECT_TRUE(settings->CheckBox92->isChecked());
    EXPECT_EQ(clock->size(), QSize(200, 200));
    clock->P1Square->trigger();
    EXPECT_FALSE(settings->CheckBox92->isChecked());

    clock->P1StayOnTop->trigger();
    EXPECT_TRUE(settings->CheckBox91->isChecked());
    EXPECT_TRUE(clock->stayOnTop());
    EXPECT_TRUE(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    clock->P1StayOnTop->trigger();
    EXPECT_FALSE(settings->CheckBox91->isChecked());
    EXPECT_FALSE(clock->stayOnTop());
}

// ---- Exit -------------------------------------------------------------------------------------

// Runs the exit item inside the event loop; returns the loop's result: 0 when the program asked
// to quit, 42 when it went on.
int exitInEventLoop(TForm2 &clock)
{
    // A zero timer fires once exec() is running, which matters because a request to quit made
    // before the loop starts has no effect. The call that exits with 42 is queued behind whatever
    // trigger() has asked for, and it makes sure that exec() returns when the program did not
    // quit.
    QTimer::singleShot(0, &clock, [&clock] {
        clock.P1Exit->trigger();
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(42); }, Qt::QueuedConnection);
    });
    const int result = QApplication::exec();
    // When the program did quit, the queued exit(42) may still be waiting. Left there, it would
    // end the next event loop of the test run with 42.
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    return result;
}

TEST_F(ClockWindow, ExitSavesOnceAndEndsTheProgram)
{
    startWith();
    const QString path = iniPath();
    // startWith() without options has removed the file, so the one found after the exit was
    // written by the exit.
    ASSERT_FALSE(QFile::exists(path));
    // Sides that differ from each other and from the usual 200, so that Width0 and Height0 in the
    // file can only be this window's and cannot be swapped unnoticed.
    clock->setSize(230, 170);

    EXPECT_EQ(exitInEventLoop(*clock), 0);
    EXPECT_FALSE(clock->isVisible());
    EXPECT_FALSE(settings->isVisible());
    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close(); // Windows removes no open file
    EXPECT_TRUE(text.contains("Width0=230"));
    EXPECT_TRUE(text.contains("Height0=170"));
    EXPECT_TRUE(prompts.errors.empty());

    // Closed once: closing again writes nothing.
    ASSERT_TRUE(QFile::remove(path));
    // The file was removed just before, so a second save would show as a new file.
    settings->requestClose();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ClockWindow, ExitThatCannotSaveKeepsTheProgramOpen)
{
    startWith();
    // A folder where the settings file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    // 42 means that the loop went on past the exit item: the failed save kept the program from
    // quitting.
    EXPECT_EQ(exitInEventLoop(*clock), 42);
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(clock->isVisible()) << "the clock window closes first";
}

// ---- Mouse zones ------------------------------------------------------------------------------

TEST_F(ClockWindow, ZonesDecideTheCursorAndTheDrag)
{
    struct Row {
        const char *what;
        QSize size;
        QPoint at; // in the window
        // The number is the sum of the bands the point lies in: left 1, right 2, top 3, bottom 6.
        // The corners are therefore 4, 5, 7 and 8. In a very small window opposite bands overlap:
        // at x 5 of 10 columns left and right give 1 + 2 = 3, the same as the top, and the middle
        // of a 10 by 10 window gives 1 + 2 + 3 + 6 = 12.
        int zone;
        Qt::CursorShape cursor;
        Qt::Edges edges;
    };
    const Qt::Edges none;
    // The side bands differ in width: 8 columns on the left (0 to 7) and 7 on the right (193 to
    // 199 of 200). Sums from 9 to 12 match no edge or corner, so they give the hand cursor and no
    // edges to drag.
    const Row rows[] = {
        {"leftmost column", {200, 200}, {0, 100}, 1, Qt::SizeHorCursor, Qt::LeftEdge},
        {"7 columns in", {200, 200}, {7, 100}, 1, Qt::SizeHorCursor, Qt::LeftEdge},
        {"8 columns in", {200, 200}, {8, 100}, 0, Qt::PointingHandCursor, none},
        {"rightmost column", {200, 200}, {199, 100}, 2, Qt::SizeHorCursor, Qt::RightEdge},
        {"6 columns in from the right", {200, 200}, {193, 100}, 2, Qt::SizeHorCursor, Qt::RightEdge},
        {"7 columns in from the right", {200, 200}, {192, 100}, 0, Qt::PointingHandCursor, none},
        {"top row", {200, 200}, {100, 0}, 3, Qt::SizeVerCursor, Qt::TopEdge},
        {"8 rows down", {200, 200}, {100, 8}, 0, Qt::PointingHandCursor, none},
        {"bottom row", {200, 200}, {100, 199}, 6, Qt::SizeVerCursor, Qt::BottomEdge},
        {"7 rows up from the bottom", {200, 200}, {100, 192}, 0, Qt::PointingHandCursor, none},
        {"top-left corner", {200, 200}, {3, 3}, 4, Qt::SizeFDiagCursor, Qt::TopEdge | Qt::LeftEdge},
        {"top-right corner", {200, 200}, {196, 3}, 5, Qt::SizeBDiagCursor, Qt::TopEdge | Qt::RightEdge},
        {"bottom-left corner", {200, 200}, {3, 196}, 7, Qt::SizeBDiagCursor, Qt::BottomEdge | Qt::LeftEdge},
        {"bottom-right corner", {200, 200}, {196, 196}, 8, Qt::SizeFDiagCursor, Qt::BottomEdge | Qt::RightEdge},
        {"inside", {200, 200}, {100, 100}, 0, Qt::PointingHandCursor, none},
        {"10 pixels wide: left and right add up to the top", {10, 200}, {5, 100}, 3, Qt::SizeVerCursor, Qt::TopEdge},
        {"10 pixels wide, right column", {10, 200}, {9, 100}, 2, Qt::SizeHorCursor, Qt::RightEdge},
        {"10 pixels high: top and bottom", {200, 10}, {100, 5}, 9, Qt::PointingHandCursor, none},
        {"10 pixels high, left end", {200, 10}, {0, 5}, 10, Qt::PointingHandCursor, none},
        {"10 pixels high, right end", {200, 10}, {199, 5}, 11, Qt::PointingHandCursor, none},
        {"10 by 10: every zone", {10, 10}, {5, 5}, 12, Qt::PointingHandCursor, none},
    };
    startWith();
    clock->move(100, 50);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        clock->setSize(r.size.width(), r.size.height());
        // Fatal, because the expected zones hold for exactly this size; a window system that
        // refused 10 pixels would shift every band.
        ASSERT_EQ(clock->geometry(), QRect(QPoint(100, 50), r.size));
        // No row expects the arrow, so the cursor found afterwards was set by this movement.
        clock->setCursor(Qt::ArrowCursor);
        mouseMove(clock.get(), r.at);
        EXPECT_EQ(clock->cursor().shape(), r.cursor);
        EXPECT_EQ(hitZone(r.at, r.size), r.zone);
        EXPECT_EQ(edgesForZone(r.zone), r.edges);
        EXPECT_EQ(clock->geometry(), QRect(QPoint(100, 50), r.size)) << "a move without the button drags nothing";
    }
}

TEST_F(ClockWindow, DragsKeepTheOffsetFromThePressFromTheFirstMovementOn)
{
    startWith();
    // The window starts at 100,50 with 200 by 200 pixels. A side edge ignores the vertical part of
    // the movement and the top and bottom ignore the horizontal part: the left edge dragged by
    // -30,40 gives x 70 and width 230. The opposite side stays put, so dragging the left edge 300
    // to the right stops at x 299, the last column, with width 1.
    struct {
        const char *what;
        QPoint press;
        QPoint by;
        QRect after;
    } const rows[] = {
        {"inside moves", {100, 100}, {100, 50}, {200, 100, 200, 200}},
        {"left edge", {2, 100}, {-30, 40}, {70, 50, 230, 200}},
        {"right edge", {199, 100}, {30, 40}, {100, 50, 230, 200}},
        {"top edge", {100, 2}, {25, -15}, {100, 35, 200, 215}},
        {"bottom edge", {100, 197}, {25, 15}, {100, 50, 200, 215}},
        {"top-left corner", {3, 3}, {-20, -10}, {80, 40, 220, 210}},
        {"top-right corner", {196, 3}, {20, 10}, {100, 60, 220, 190}},
        {"bottom-left corner", {3, 196}, {20, 10}, {120, 50, 180, 210}},
        {"bottom-right corner", {196, 196}, {50, 30}, {100, 50, 250, 230}},
        {"left edge dragged past the right one keeps a pixel", {2, 100}, {300, 0}, {299, 50, 1, 200}},
        // The press decides: 7 columns in is the edge even when the first movement leaves it.
        {"zone of the press", {7, 100}, {5, 0}, {105, 50, 195, 200}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        // Every row starts from the same bounds, as the row before has moved or resized the
        // window.
        clock->setGeometry(100, 50, 200, 200);
        // The screen position is taken before the drag, since the window may move under the
        // pointer afterwards.
        const QPoint start = clock->mapToGlobal(r.press);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(r.press), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(clock.get(), &press);
        // One movement of the whole way: nothing of it may be lost to starting the drag.
        mouseMove(clock.get(), start + r.by - clock->pos(), Qt::LeftButton);
        EXPECT_EQ(clock->geometry(), r.after);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(start + r.by), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(clock.get(), &release);
        // A movement without a button, over the top-left corner; it would resize the window if the
        // drag were still going on.
        mouseMove(clock.get(), QPoint(5, 5));
        EXPECT_EQ(clock->geometry(), r.after) << "the drag ends with the release";
    }
}

TEST_F(ClockWindow, ZoneComesFromThePositionInTheWindowNotFromTheScreen)
{
    // Under a frame or a compositor the screen position of the pointer need not be the window's
    // reported position plus the pointer's place in it. A press in the middle of the face is a move
    // wherever the screen puts it; a press on the edge is a resize.
    startWith();
    struct {
        const char *what;
        QPoint press;       // in the window
        QPoint screenShift; // how far the screen position is off the window's reported place
        QPoint by;
        QRect after;
    } const rows[] = {
        {"middle, screen 95 pixels up and left", {100, 100}, {-95, -95}, {40, 20}, {140, 70, 200, 200}},
        {"middle, screen far down and right", {100, 100}, {600, 400}, {-30, 10}, {70, 60, 200, 200}},
        {"bottom-right corner, screen shifted", {196, 196}, {-190, -190}, {20, 10}, {100, 50, 220, 210}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        clock->setGeometry(100, 50, 200, 200);
        // The first row's press is at 200,150 on the screen and is shifted to 105,55. Judged by
        // the screen that would be 5,5 in the window, the top-left corner, but the window must
        // move to 140,70. The third row's shifted press would likewise look like 6,6, yet it has
        // to resize from the bottom right.
        const QPoint start = clock->mapToGlobal(r.press) + r.screenShift;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(r.press), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(clock.get(), &press);
        // Built by hand, because the place in the window and the place on the screen must be given
        // separately and disagree.
        QMouseEvent move(QEvent::MouseMove, QPointF(r.press + r.by), QPointF(start + r.by), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(clock.get(), &move);
        EXPECT_EQ(clock->geometry(), r.after);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(r.press + r.by), QPointF(start + r.by), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(clock.get(), &release);
        EXPECT_EQ(clock->geometry(), r.after) << "the drag ends with the release";
    }
}

// ---- Wheel ------------------------------------------------------------------------------------

struct WheelRow {
    const char *what;
    bool square;
    int side;
    bool up;
    int after;
};

// One notch multiplies a side by 1.01 or 0.99 and drops the fraction, and only a step down is
// raised to at least 100. From 101 down, 99.99 becomes 99 and then 100; from 99 up, 99.99 becomes
// 99 and stays. With the square setting on, the width step changes both sides to 202 and the
// height step then takes 202 to 204.
const WheelRow kWheel[] = {
    {"up, 200", false, 200, true, 202},
    {"down, 200", false, 200, false, 198},
    {"square up: the width step already squares", true, 200, true, 204},
    {"square down", true, 200, false, 196},
    {"down from 101 stops at 100", false, 101, false, 100},
    {"down at 100 stays", false, 100, false, 100},
    {"up from 99 truncates to 99", false, 99, true, 99},
    {"down from 99 is raised to 100", false, 99, false, 100},
};

TEST_F(ClockWindow, WheelNotchesScaleByOnePercent)
{
    startWith();
    for (const WheelRow &r : kWheel) {
        SCOPED_TRACE(r.what);
        TWendimoreForm &s = *settings;
        // Set before the sides, so that both fields are entered under the setting the row is
        // about.
        s.CheckBox92->setChecked(r.square);
        s.SpinEdit91->setValue(r.side);
        s.SpinEdit92->setValue(r.side);
        ASSERT_EQ(clock->size(), QSize(r.side, r.side));
        // The zoom keeps the top-left corner in place rather than the centre.
        const QPoint topLeft = clock->pos();
        if (r.up)
            clock->FormMouseWheelUp();
        else
            clock->FormMouseWheelDown();
        EXPECT_EQ(clock->size(), QSize(r.after, r.after));
        EXPECT_EQ(s.SpinEdit91->value(), r.after);
        EXPECT_EQ(s.SpinEdit92->value(), r.after);
        EXPECT_EQ(clock->pos(), topLeft);
    }
}

TEST_F(ClockWindow, WheelMessagesAddUpToNotchesAndLeaveMaximise)
{
    struct {
        const char *what;
        // Qt reports 120 for one notch. What does not fill a notch is kept for the next message:
        // 90 leaves 90, a second 90 makes 180, which is one notch with 60 left, and -60 brings
        // that to 0. The size ends at 202.
        std::vector<int> deltas;
        int after;
    } const rows[] = {
        {"one notch away", {120}, 202},
        {"one notch toward", {-120}, 198},
        {"half a notch", {60}, 200},
        {"two halves", {60, 60}, 202},
        {"two notches at once", {240}, 204},
        {"there and back", {60, -60}, 200},
        {"three quarters twice, then back a half", {90, 90, -60}, 202},
        {"two halves toward", {-60, -60}, 198},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        // Restarted for each row, because the half notch a row may leave behind would count toward
        // the next one.
        startWith({"ShowBoth9=0"});
        for (int delta : r.deltas) {
            // Ticked anew before each message, even those too small for a notch. Only the tick is
            // set, so the size stays the one the row counts from.
            clock->P1Maximize->setTicked(true);
            wheel(clock.get(), delta);
            EXPECT_FALSE(clock->P1Maximize->ticked()) << "every wheel message unticks 最大化";
        }
        EXPECT_EQ(clock->size(), QSize(r.after, r.after));
        EXPECT_EQ(settings->SpinEdit91->value(), r.after);
        EXPECT_FALSE(settings->isVisible()) << "the rest of leaving 最大化 does not run";
        EXPECT_TRUE(clock->P1ClockOnly->ticked());
    }
}

} // namespace

// Neither window grows past the desktop's bounding size, whatever asks: a stored size, a size
// field, a burst of wheel notches in one message, maximising.
TEST_F(ClockWindow, SizesStopAtTheDesktopsBoundingSize)
{
    // The rectangle around all screens together, which can be larger than the primary one.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    // The height is the largest 32-bit int, so a sum made with it before it is limited would
    // overflow.
    startWith({"Width0=100000", "Height0=2147483647", "ShowBoth9=0"});
    EXPECT_EQ(clock->size(), desktop);
    EXPECT_EQ(clock->surface().size(), desktop);

    startWith({"ShowBoth9=0"});
    // 600 notches in one message. Without a stop, 1.01 to the power of 600 would make a side
    // several hundred times as long.
    wheel(clock.get(), 600 * 120);
    EXPECT_EQ(clock->size(), desktop);
    EXPECT_EQ(settings->SpinEdit91->value(), desktop.width());
    clock->setSize(100000, 100000);
    EXPECT_EQ(clock->size(), desktop);
    EXPECT_LE(clock->maximumWidth(), desktop.width()) << "the window manager may not grow it either";

    const QString path = QString::fromStdString(GetAppIniFileName1());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written here because startWith() only writes the [OPTION] section, while the size of the
    // settings window is stored under [POSITION].
    file.write("[POSITION]\r\nWidth=100000\r\nHeight=100000\r\n");
    // Closed before start(), so that the text has left the buffer when the program reads the file.
    file.close();
    // The clock goes first, as it is built on the commands of the settings window.
    clock.reset();
    settings.reset();
    start();
    // An upper bound only: the settings window may come up smaller than the desktop.
    EXPECT_LE(settings->width(), desktop.width());
    EXPECT_LE(settings->height(), desktop.height());
}
