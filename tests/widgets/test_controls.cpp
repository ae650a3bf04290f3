// SPDX-License-Identifier: MIT
// The control kit's guarantees that the handler chains of both windows rely on.
#include "tests/support/app_fixture.h"
#include "tests/widgets/widget_events.h"

#include "clock/clock_renderer.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/status_text.h"

#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QToolTip>
#include <QVBoxLayout>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

// ---- SpinEdit ---------------------------------------------------------------------------------

struct SpinCase {
    const char *what;
    int min, max, start;
    // The number handed to setValue, which may lie outside min and max; value is what the field
    // must hold afterwards.
    int set;
    int value;
    bool handlerRuns;
};

TEST(SpinEdit, SettingTheValueClampsAndRunsTheHandlerOnlyWhenTheTextChanges)
{
    // Bounds 1 to 99 pull 150 down to 99 and -7 up to 1. Equal bounds switch clamping off, so a 5
    // to 5 field takes 42 and -3 as they are. In the two "while at it" rows the clamped result
    // equals the start, so the text stays the same and no run is expected.
    const SpinCase cases[] = {
        {"inside the range", 1, 99, 10, 50, 50, true},
        {"the same value", 1, 99, 10, 10, 10, false},
        {"below the minimum", 1, 99, 10, 0, 1, true},
        {"far below the minimum", 1, 99, 10, -7, 1, true},
        {"above the maximum", 1, 99, 10, 150, 99, true},
        {"above the maximum while at it", 1, 99, 99, 150, 99, false},
        {"below the minimum while at it", 1, 99, 1, -3, 1, false},
        {"equal bounds: no clamping above", 5, 5, 5, 42, 42, true},
        {"equal bounds: no clamping below", 5, 5, 5, -3, -3, true},
        {"equal bounds: the same value", 5, 5, 5, 5, 5, false},
    };
    for (const SpinCase &c : cases) {
        SCOPED_TRACE(c.what);
        SpinEdit field(c.min, c.max, c.start);
        int runs = 0;
        int valueSeen = 0;
        // Set after construction, so the starting value is not counted. Reading the field inside
        // the handler shows whether the new value is in place by the time the handler runs.
        field.onChange = [&] {
            ++runs;
            valueSeen = field.value();
        };
        field.setValue(c.set);
        EXPECT_EQ(field.value(), c.value);
        EXPECT_EQ(field.text(), QString::number(c.value));
        EXPECT_EQ(runs, c.handlerRuns ? 1 : 0);
        if (c.handlerRuns) {
            EXPECT_EQ(valueSeen, c.value) << "the handler reads the new value";
        }
    }
}

TEST(SpinEdit, TextThatIsNotAWholeNumberReadsAsTheMinimum)
{
    // Typing is not clamped: -3 and 250 read back as they are although the range is 1 to 99. The
    // fallback to 1 is for text that does not convert, and 99999999999 belongs there because it
    // does not fit a 32-bit int.
    struct {
        const char *text;
        int value;
    } const cases[] = {
        {"", 1}, {"abc", 1}, {"4.5", 1}, {"12abc", 1}, {"99999999999", 1}, {"-3", -3}, {"250", 250},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The start of 10 differs from the text of all rows, the empty one included, so typing
        // changes the text in each case.
        SpinEdit field(1, 99, 10);
        int runs = 0;
        field.onChange = [&] { ++runs; };
        typeInto(&field, QString::fromUtf8(c.text));
        EXPECT_EQ(field.value(), c.value);
        EXPECT_EQ(runs, 1) << "every change of the text runs the handler";
    }
}

TEST(SpinEdit, ChangingTheMaximumLeavesTheValueAlone)
{
    // 1500 fits 1 to 2000 but not 1 to 800. Lowering the limit does not pull the value down; the
    // later setValue(1500) does, giving 800 and the single handler run.
    SpinEdit field(1, 2000, 1500);
    int runs = 0;
    field.onChange = [&] { ++runs; };
    field.setMaxValue(800);
    EXPECT_EQ(field.value(), 1500);
    EXPECT_EQ(runs, 0);
    // The next value set is clamped to the new maximum.
    field.setValue(1500);
    EXPECT_EQ(field.value(), 800);
    EXPECT_EQ(runs, 1);
}

TEST(SpinEdit, ArrowsStepByOneWithinTheRange)
{
    // The first step goes from 98 to 99 and runs the handler. The second is stopped at the
    // maximum, leaves the text as it was and so adds no run.
    SpinEdit field(1, 99, 98);
    int runs = 0;
    field.onChange = [&] { ++runs; };
    field.stepBy(1);
    EXPECT_EQ(field.value(), 99);
    field.stepBy(1);
    EXPECT_EQ(field.value(), 99);
    EXPECT_EQ(runs, 1);
}

// ---- CheckBox ---------------------------------------------------------------------------------

TEST(CheckBox, HandlerRunsOnlyWhenTheStateFlips)
{
    // From unchecked, the five calls give on, still on, off, still off, on. The two repeats add
    // nothing, which leaves three entries, and each entry is the state read inside the handler.
    CheckBox box(QStringLiteral("x"), false);
    std::vector<bool> seen;
    box.onClick = [&] { seen.push_back(box.isChecked()); };

    box.setChecked(true);
    box.setChecked(true);
    box.click();
    box.setChecked(false);
    box.click();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

// ---- RadioButton ------------------------------------------------------------------------------

struct RadioSet {
    // Declared before the buttons because their initialisers take its address as the parent. As
    // their parent it also deletes them, so the raw pointers need no cleanup.
    QWidget owner;
    RadioButton *a = new RadioButton(QStringLiteral("a"), false, &owner);
    // The one button that starts checked, so the tests have a sibling to uncheck.
    RadioButton *b = new RadioButton(QStringLiteral("b"), true, &owner);
    RadioButton *c = new RadioButton(QStringLiteral("c"), false, &owner);
    int runsA = 0, runsB = 0, runsC = 0;
    RadioSet()
    {
        // The handlers hold a pointer to this set, so the set has to stay where it was built.
        a->onClick = [this] { ++runsA; };
        b->onClick = [this] { ++runsB; };
        c->onClick = [this] { ++runsC; };
    }
};

TEST(RadioButton, CheckingOneUnchecksItsSiblingsBeforeItsHandlerRuns)
{
    for (bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "user click" : "from code");
        RadioSet set;
        bool siblingsOffInHandler = false;
        // Takes the place of the counting handler that RadioSet installed, which is why it raises
        // runsA itself.
        set.a->onClick = [&] {
            siblingsOffInHandler = !set.b->isChecked() && !set.c->isChecked();
            ++set.runsA;
        };
        if (byClick)
            set.a->click();
        else
            set.a->setChecked(true);
        EXPECT_TRUE(set.a->isChecked());
        EXPECT_FALSE(set.b->isChecked());
        EXPECT_FALSE(set.c->isChecked());
        EXPECT_EQ(set.runsA, 1);
        EXPECT_TRUE(siblingsOffInHandler);
        EXPECT_EQ(set.runsB + set.runsC, 0) << "becoming unchecked runs nothing";
    }
}

TEST(RadioButton, UncheckedFromCodeLeavesNoneCheckedAndRunsNothing)
{
    RadioSet set;
    // Qt's own exclusive groups refuse to uncheck their checked button. Here the call is accepted
    // and leaves the group with nothing selected.
    set.b->setChecked(false);
    EXPECT_FALSE(set.a->isChecked());
    EXPECT_FALSE(set.b->isChecked());
    EXPECT_FALSE(set.c->isChecked());
    EXPECT_EQ(set.runsA + set.runsB + set.runsC, 0);
}

TEST(RadioButton, ClickingTheCheckedButtonKeepsIt)
{
    RadioSet set;
    // The click neither turns b off, as it would with a check box, nor counts as a change, so its
    // handler stays silent.
    set.b->click();
    EXPECT_TRUE(set.b->isChecked());
    EXPECT_EQ(set.runsB, 0);
}

TEST(RadioButton, ButtonsOfAnotherParentAreNotTouched)
{
    // Each set has its own owner, and b starts checked in both. Checking a in the first set must
    // turn off b there and leave the second set's b on.
    RadioSet first;
    RadioSet second;
    first.a->setChecked(true);
    EXPECT_TRUE(second.b->isChecked());
}

// ---- RadioGroup -------------------------------------------------------------------------------

TEST(RadioGroup, ItemIndexIsClampedAndTheHandlerRunsOnlyForAnotherItem)
{
    // With eight items the index is held within -1 to 7, so -5 becomes -1 and 100 becomes 7. Going
    // from 2 to -1 does change the index but runs nothing: the handler is for an item becoming
    // selected, not for the selection being cleared.
    struct {
        int start, set, index;
        bool handlerRuns;
    } const cases[] = {
        {2, -5, -1, false},  {2, -1, -1, false}, {2, 0, 0, true},   {2, 2, 2, false},
        {2, 7, 7, true},     {2, 8, 7, true},    {2, 100, 7, true}, {7, 8, 7, false},
        {-1, -1, -1, false}, {-1, 8, 7, true},   {-1, 3, 3, true},
    };
    const QStringList items{"0", "1", "2", "3", "4", "5", "6", "7"};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.start << " set " << c.set);
        RadioGroup group(QStringLiteral("g"), items, 2, c.start);
        int runs = 0;
        // -2 lies below the lowest index the group can report, so it cannot be mistaken for a
        // value the handler read.
        int indexSeen = -2;
        group.onClick = [&] {
            ++runs;
            indexSeen = group.itemIndex();
        };
        group.setItemIndex(c.set);
        EXPECT_EQ(group.itemIndex(), c.index);
        EXPECT_EQ(runs, c.handlerRuns ? 1 : 0);
        if (c.handlerRuns) {
            EXPECT_EQ(indexSeen, c.index);
        }
        // At index -1 no i matches, so the loop then demands that all items are off.
        for (int i = 0; i < group.count(); ++i)
            EXPECT_EQ(group.item(i)->isChecked(), i == c.index) << "item " << i;
    }
}

TEST(RadioGroup, ClickingAnItemSelectsIt)
{
    RadioGroup group(QStringLiteral("g"), {"0", "1", "2"}, 1, 0);
    int runs = 0;
    group.onClick = [&] { ++runs; };
    // The first click moves the selection from 0 to 2 and runs the handler. The second lands on
    // the item already selected, so the count stays at one.
    group.item(2)->click();
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_FALSE(group.item(0)->isChecked());
    group.item(2)->click();
    EXPECT_EQ(runs, 1);
}

// ---- PageControl ------------------------------------------------------------------------------

TEST(PageControl, AnIndexOutsideThePagesLeavesNoPageActive)
{
    // Unlike RadioGroup, the page index is not clamped to the last entry: with three pages, 3 and
    // 10 both give -1, and so does -2.
    struct {
        int set, active;
    } const cases[] = {{-2, -1}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, -1}, {10, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        PageControl pages;
        QWidget *page[3] = {new QWidget, new QWidget, new QWidget};
        for (int i = 0; i < 3; ++i)
            pages.addPage(page[i], QString::number(i));
        pages.setActivePageIndex(1);
        // isVisible is true only for a widget whose ancestors are shown, so without this call the
        // page checks below would see false throughout.
        pages.show();
        pages.setActivePageIndex(c.set);
        EXPECT_EQ(pages.activePageIndex(), c.active);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page[i]->isVisible(), i == c.active) << "page " << i;
    }
}

// ---- MenuItem ---------------------------------------------------------------------------------

struct MenuFixture {
    // Declared first because the items take its address as their parent while the members are
    // being initialised.
    QMenu menu;
    MenuItem *first = new MenuItem(QStringLiteral("first"), QString(), &menu);
    MenuItem *second = new MenuItem(QStringLiteral("second"), QString(), &menu);
    MenuItem *other = new MenuItem(QStringLiteral("other group"), QString(), &menu);
    MenuItem *plain = new MenuItem(QStringLiteral("auto-tick"), QString(), &menu);
    std::vector<QString> ran;
    MenuFixture()
    {
        for (MenuItem *item : {first, second, other, plain}) {
            item->setAutoCheck(true);
            menu.addAction(item);
            // item is captured by value, since the loop variable is gone by the time the handler
            // runs. ran then lists the texts of the triggered items in order.
            item->onClick = [this, item] { ran.push_back(item->text()); };
        }
        // first and second exclude each other, and other sits alone in a second group. plain is
        // given no group, so its tick flips independently.
        first->setRadioGroup(1);
        second->setRadioGroup(1);
        other->setRadioGroup(2);
    }
};

TEST(MenuItem, AutoTickFlipsTheTickBeforeTheHandlerRuns)
{
    MenuFixture m;
    std::vector<bool> seen;
    // Replaces the recording handler from the fixture, so ran stays empty here. The item starts
    // unticked, and the two triggers must show the handler true and then false.
    m.plain->onClick = [&] { seen.push_back(m.plain->ticked()); };
    m.plain->trigger();
    m.plain->trigger();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(MenuItem, TickingARadioItemUnticksItsGroupOnly)
{
    MenuFixture m;
    // first and other can be ticked together because their groups differ. Triggering second must
    // then clear first and leave other alone.
    m.first->setTicked(true);
    m.other->setTicked(true);
    bool firstOffInHandler = false;
    m.second->onClick = [&] { firstOffInHandler = !m.first->ticked(); };
    m.second->trigger();
    EXPECT_TRUE(m.second->ticked());
    EXPECT_FALSE(m.first->ticked());
    EXPECT_TRUE(firstOffInHandler);
    EXPECT_TRUE(m.other->ticked()) << "another group keeps its tick";
}

TEST(MenuItem, UntickingARadioItemNeverTicksASibling)
{
    MenuFixture m;
    m.first->setTicked(true);
    // Auto-tick applies to radio items as well: triggering the ticked one turns it off and leaves
    // the group with no tick. The single entry in ran comes from this trigger, not from the
    // setTicked call above.
    m.first->trigger();
    EXPECT_FALSE(m.first->ticked());
    EXPECT_FALSE(m.second->ticked());
    EXPECT_EQ(m.ran, std::vector<QString>{"first"});
}

TEST(MenuItem, SettingATickFromCodeRunsNothing)
{
    MenuFixture m;
    m.first->setTicked(true);
    m.second->setTicked(true);
    EXPECT_FALSE(m.first->ticked()) << "a radio item ticked from code unticks its group too";
    // Clearing the last tick of the group from code is allowed too, and like the other calls here
    // it must leave ran empty.
    m.second->setTicked(false);
    m.plain->setTicked(true);
    EXPECT_TRUE(m.plain->ticked());
    EXPECT_TRUE(m.ran.empty());
}

TEST(MenuItem, ATickSetFromCodeShowsOnAnItemTheUserCannotTick)
{
    QMenu menu;
    // setAutoCheck is not called here, unlike in MenuFixture. Whether code may set a tick must not
    // depend on it.
    auto *item = new MenuItem(QStringLiteral("x"), QString(), &menu);
    item->setTicked(true);
    EXPECT_TRUE(item->ticked());
}

// ---- Timer ------------------------------------------------------------------------------------

// Two due timers fire in the order their waits began; a restart moves a timer behind the other.
std::string firingOrder(const std::function<void(Timer &)> &change)
{
    std::string order;
    // The second argument starts the wait at once, so a is waiting before b and normally fires
    // first.
    Timer a(0, true);
    Timer b(0, true);
    a.onTimer = [&] { order += 'a'; };
    b.onTimer = [&] { order += 'b'; };
    // Runs once both timers are waiting. If the change restarted a, its wait would begin after b's
    // and the result would be "ba".
    change(a);
    // Both waits of 0 ms are over: one pass delivers each timer once, nothing is waited for.
    QCoreApplication::processEvents();
    // The timers repeat, so the string is cut to the first two firings and a further one cannot
    // disturb the comparison.
    return order.substr(0, 2);
}

TEST(Timer, TheSameIntervalOrStateAgainDoesNotRestartTheWait)
{
    EXPECT_EQ(firingOrder([](Timer &) {}), "ab") << "the premise: the first started fires first";
    EXPECT_EQ(firingOrder([](Timer &t) { t.setInterval(0); }), "ab");
    EXPECT_EQ(firingOrder([](Timer &t) { t.setEnabled(true); }), "ab");
}

TEST(Timer, ADifferentIntervalRestartsARunningTimerFromThatMoment)
{
    Timer timer(600000, true);
    timer.setInterval(300000);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 300000);
    // A coarse timer may end up to 5 % early or late; the old wait had 10 minutes left.
    EXPECT_GE(timer.remainingTime(), 285000);
    EXPECT_LE(timer.remainingTime(), 315000);

    // Lengthening restarts the wait as shortening does. 5 % of 600000 is 30000, hence the limits
    // 570000 and 630000.
    timer.setInterval(600000);
    EXPECT_GE(timer.remainingTime(), 570000);
    EXPECT_LE(timer.remainingTime(), 630000);
}

TEST(Timer, AStoppedTimerStaysStoppedWhenItsIntervalChanges)
{
    Timer timer(1000, false);
    timer.setInterval(5000);
    EXPECT_FALSE(timer.enabled());
    // -1 is what a QTimer reports while it is not running.
    EXPECT_EQ(timer.remainingTime(), -1);
    timer.setEnabled(true);
    EXPECT_EQ(timer.interval(), 5000);
    // Starting uses the interval set while the timer was stopped: 5000 ms give or take 250, not
    // the 1000 ms it was built with.
    EXPECT_GE(timer.remainingTime(), 4750);
    EXPECT_LE(timer.remainingTime(), 5250);
}

// ---- Status text ------------------------------------------------------------------------------

// Gathers what a widget is asked to repaint.
class PaintedArea : public QObject {
public:
    // Qt removes a destroyed filter object from the widget, so recording lasts exactly as long as
    // this object lives.
    explicit PaintedArea(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            area |= static_cast<QPaintEvent *>(event)->region();
        // False passes the event on. Returning true would swallow the paint, and the widget would
        // not be drawn.
        return false;
    }
    QRegion area;
};

// The pixels where two pictures of the same size differ.
QRegion differingPixels(const QImage &a, const QImage &b)
{
    // b is read at a's coordinates, so the caller has to pass images of equal size. Each differing
    // pixel joins the region as a rectangle of one by one.
    QRegion differing;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    return differing;
}

TEST(StatusText, ANewTextRepaintsEveryPixelThatChangedAndLittleElse)
{
    struct Case {
        const char *what;
        const char *before;
        const char *after;
        bool narrow; // only the end of the text is repainted
    };
    // In the two narrow rows the texts part near the end, such as 58秒 against 59秒. In the era row
    // they part at 平成31年 against 令和元年, and everything after that point moves, so a full repaint is
    // expected.
    const Case cases[] = {
        {"a second later", "2019年(平成31年) 4月30日 火曜日 23時59分58秒",
         "2019年(平成31年) 4月30日 火曜日 23時59分59秒", true},
        {"a minute later", "2024年(令和6年) 5月1日 水曜日 09時05分59秒", "2024年(令和6年) 5月1日 水曜日 09時06分00秒",
         true},
        {"a new era and day", "2019年(平成31年) 4月30日 火曜日 23時59分59秒",
         "2019年(令和元年) 5月1日 水曜日 00時00分00秒", false},
        // Wider in every font, also a fixed-pitch one: full-width digits take twice the width.
        {"as long but wider", "1111", "１１１１", false},
        {"a shorter text", "12:00:00", "1:00", false},
    };
    QWidget window;
    QFont font = window.font();
    // A size in pixels does not vary with the screen's resolution, as one in points would.
    font.setPixelSize(11);
    window.setFont(font);
    window.resize(480, 15);
    auto *text = new StatusText(&window);
    text->setGeometry(window.rect());
    window.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        text->setText(QString::fromUtf8(c.before));
        // Delivers the paint for the first text now. Left pending, it would be recorded together
        // with the change under test.
        QCoreApplication::processEvents();
        // grab draws the widget by sending it a paint of its own. Both grabs therefore stay
        // outside the block where PaintedArea listens, or the recorded region would cover the
        // whole widget.
        const QImage before = text->grab().toImage();
        QRegion repainted;
        {
            PaintedArea painted(text);
            text->setText(QString::fromUtf8(c.after));
            QCoreApplication::processEvents();
            repainted = painted.area;
        }
        const QImage after = text->grab().toImage();
        const QRegion changed = differingPixels(before, after);
        // Two equal pictures would let the next check pass without proving anything.
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_TRUE((changed - repainted).isEmpty()) << "a changed pixel was left as it was";
        // A quarter of a text 480 pixels wide is 120, the limit for a narrow repaint.
        if (c.narrow)
            EXPECT_LT(repainted.boundingRect().width(), text->width() / 4);
        else
            EXPECT_EQ(repainted.boundingRect(), text->rect());
    }
}

// ---- Hint switch ------------------------------------------------------------------------------

class HintSwitch : public ::testing::Test {
protected:
    // The switch outlives a single test, so it is turned off again even when a test fails halfway.
    void TearDown() override { setHintsEnabled(false); }
};

TEST_F(HintSwitch, SwallowsEveryTooltipWhileOff)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *control = new QWidget;
    control->setToolTip(QStringLiteral("control hint"));
    auto *inner = new QWidget;
    // With no hint here, Qt passes the tooltip request up to the parent. That is why the enclosing
    // hint is expected while hints are on, and why the switch has to stop the passed-on request as
    // well.
    auto *bare = new QWidget(inner); // no hint of its own
    inner->setToolTip(QStringLiteral("enclosing hint"));
    layout->addWidget(control);
    layout->addWidget(inner);
    window.resize(200, 200);
    window.show();

    setHintsEnabled(false);
    EXPECT_FALSE(hintsEnabled());
    EXPECT_EQ(hintShownFor(control), QString());
    setHintsEnabled(true);
    EXPECT_TRUE(hintsEnabled());
    EXPECT_EQ(hintShownFor(control), QStringLiteral("control hint"));
    EXPECT_EQ(hintShownFor(bare), QStringLiteral("enclosing hint"));
    setHintsEnabled(false);
    EXPECT_EQ(hintShownFor(bare), QString());
}

TEST_F(HintSwitch, TabStripsShowNoHintEvenWhileOn)
{
    PageControl pages;
    // A request on the tab strip would otherwise climb to this hint, so the empty result below
    // shows that it is stopped at the strip.
    pages.setToolTip(QStringLiteral("around the tabs"));
    auto *page = new QWidget;
    page->setToolTip(QStringLiteral("page hint"));
    pages.addPage(page, QStringLiteral("tab"));
    pages.resize(300, 200);
    pages.show();

    setHintsEnabled(true);
    EXPECT_EQ(hintShownFor(pages.tabBar()), QString());
    EXPECT_EQ(hintShownFor(page), QStringLiteral("page hint"));
}

// ---- Window bounds ----------------------------------------------------------------------------

class ClockBounds : public AppFixture { };

TEST_F(ClockBounds, SizeSettersRunTheResizeHandlerInsideTheCall)
{
    start();
    ASSERT_TRUE(clock->isVisible());
    ASSERT_FALSE(settings->CheckBox92->isChecked());
    // Reads the fields anew on each call, so the expected measures follow the settings in force at
    // that moment.
    const auto percents = [this] {
        const TWendimoreForm &s = *settings;
        return HandPercents{s.SpinEdit11->value(), s.SpinEdit12->value(), s.SpinEdit21->value(),
                            s.SpinEdit22->value(), s.SpinEdit31->value(), s.SpinEdit32->value()};
    };

    clock->setWidth(120);
    // No events are processed between the setter and this check, so a handler that waited for the
    // event loop would still show the old measures. The height is still the 200 the clock started
    // with.
    EXPECT_EQ(clock->measures(), computeHandMeasures(120, 200, percents()));
    EXPECT_EQ(settings->SpinEdit91->value(), 120) << "the resize handler writes the width field";

    clock->setHeight(80);
    EXPECT_EQ(clock->measures(), computeHandMeasures(120, 80, percents()));
    // If both heights gave the same measures, the check above could pass on a stale result.
    EXPECT_NE(computeHandMeasures(120, 80, percents()), computeHandMeasures(120, 200, percents()));

    clock->setSize(150, 160);
    EXPECT_EQ(clock->measures(), computeHandMeasures(150, 160, percents()));
}

TEST_F(ClockBounds, TheSettingsWindowRunsItsResizeHandlerInsideTheCall)
{
    start();
    ASSERT_TRUE(settings->isVisible());
    settings->setWidth(600);
    // The tabs share out the width in quarters: 600 / 4 gives 150 for the first. It is read
    // straight after the setter, with no event loop in between.
    EXPECT_EQ(settings->PageControl1->tabBar()->tabRect(0).width(), settings->PageControl1->width() / 4);
    EXPECT_EQ(settings->PageControl1->width(), 600);
}

} // namespace
