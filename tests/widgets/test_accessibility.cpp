// SPDX-License-Identifier: MIT
// What assistive tools get through Qt's accessibility interfaces, the same on AT-SPI and UI
// Automation: names, roles, values and actions of our own controls. The events that tell a screen
// reader of a change are sent only while a platform bridge listens, which the offscreen platform
// has not: the end-to-end test reads them through AT-SPI.
#include "tests/support/app_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QKeyEvent>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

// Runs the program on the shared fixture and asks its controls what an assistive tool would ask.
// SetUp starts the program, so each test finds the settings window and the clock ready. The tests
// go from a control to its accessibility interface, read names, roles, values and states or
// trigger an action, and then check the effect on the controls and the clock themselves. Time
// comes from the fixture's now and ticks are run by hand, so nothing waits for a real timer.
// Several tables build on live state, each row starting where the one before it ended, so their
// order matters.
class Accessibility : public AppFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up has to come before start, which brings up the windows the tests
        // use.
        AppFixture::SetUp();
        start();
    }

    // Qt owns the interface and keeps it in its cache, so callers must not delete it. The result
    // is null for an object without an interface, and the tests use it unchecked.
    static QAccessibleInterface *of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

    // Only for objects that offer actions: a control without an action interface would give a null
    // pointer here.
    static QStringList actionsOf(QObject *o) { return of(o)->actionInterface()->actionNames(); }
};

TEST_F(Accessibility, SpinFieldsAreNamedByTheirLabelAndTellValueAndRange)
{
    TWendimoreForm &s = *settings;
    // Names are the label's text, with the group's caption in front where the label alone would
    // not do: SpinEdit11 and SpinEdit21 are both a length in percent, told apart by the hand they
    // belong to.
    const struct {
        SpinEdit *field;
        const char *name;
    } cases[] = {
        {s.SpinEdit11, "秒針 長さ(%)"},
        {s.SpinEdit12, "秒針 太さ(%)"},
        {s.SpinEdit21, "分針（長針） 長さ(%)"},
        {s.SpinEdit32, "時針（短針） 太さ(%)"},
        {s.SpinEdit41, "目盛 長さ(%)"},
        {s.SpinEdit52, "幅(%)"},
        {s.SpinEdit91, "幅"},
        {s.SpinEdit92, "高さ"},
        {s.SpinEdit62, "濃度(%)"},
        {s.SpinEdit71, "ランダム（分）"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface *iface = of(c.field);
        EXPECT_EQ(iface->role(), QAccessible::SpinBox);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleValueInterface *value = iface->valueInterface();
        // Stops the test here, since the lines below go through the pointer.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.field->value());
        EXPECT_EQ(value->minimumValue().toInt(), c.field->minValue());
        EXPECT_EQ(value->maximumValue().toInt(), c.field->maxValue());
    }
}

TEST_F(Accessibility, AValueSetByAnAssistiveToolRunsTheHandler)
{
    SpinEdit *width = settings->SpinEdit91;
    // Goes the way a tool would, not through the field's own setValue, so the check on the clock
    // shows that the change travels on from field to handler to window.
    of(width)->valueInterface()->setCurrentValue(321);
    EXPECT_EQ(width->value(), 321);
    EXPECT_EQ(clock->Width(), 321) << "the width field's handler did not run";
    // Clamped into the range as any value set from code.
    of(width)->valueInterface()->setCurrentValue(0);
    EXPECT_EQ(width->value(), 1);
}

TEST_F(Accessibility, SwatchesArePushButtonsThatSayWhatTheyColourAndTheColour)
{
    TWendimoreForm &s = *settings;
    // Panels come in pairs, one to choose a colour and one to draw it at random. Both names end in
    // the same colour, written as red, green and blue in hex: 4F:BF:FF is red 4F, green BF, blue
    // FF.
    const struct {
        Panel *panel;
        const char *name;
    } cases[] = {
        {s.Panel1, "秒針の色 FF:00:00"}, {s.Panel13, "秒針の色をランダムに FF:00:00"},
        {s.Panel2, "分針の色 00:FF:00"}, {s.Panel23, "分針の色をランダムに 00:FF:00"},
        {s.Panel3, "時針の色 00:00:FF"}, {s.Panel33, "時針の色をランダムに 00:00:FF"},
        {s.Panel4, "目盛の色 80:80:80"}, {s.Panel43, "目盛の色をランダムに 80:80:80"},
        {s.Panel5, "内枠の色 4F:BF:FF"}, {s.Panel53, "内枠の色をランダムに 4F:BF:FF"},
        {s.Panel7, "背景の色 FF:FF:FF"}, {s.Panel73, "背景の色をランダムに FF:FF:FF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface *iface = of(c.panel);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        // Looks for press among the actions and does not compare the whole list, as Qt may offer
        // others such as setting the focus.
        EXPECT_TRUE(actionsOf(c.panel).contains(QAccessibleActionInterface::pressAction()));
    }
}

TEST_F(Accessibility, PressOnTheRgbSwatchDrawsAColourAndRenamesBothSwatches)
{
    Panel *rgb = settings->Panel13;
    of(rgb)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The click comes after the request has returned.
    QCoreApplication::processEvents();
    // The drawn colour is not known beforehand, so the expected names are built from what the
    // press left in Panel1, the swatch that holds the colour for both.
    const QString colour = TWendimoreForm::ColorToRGBstr(settings->Panel1->colour());
    EXPECT_EQ(of(rgb)->text(QAccessible::Name), QStringLiteral("秒針の色をランダムに ") + colour);
    EXPECT_EQ(of(settings->Panel1)->text(QAccessible::Name), QStringLiteral("秒針の色 ") + colour);
}

TEST_F(Accessibility, ADisabledSwatchOffersNoPress)
{
    settings->RadioButton72->setChecked(true); // see-through: the background colour is greyed
    EXPECT_FALSE(actionsOf(settings->Panel73).contains(QAccessibleActionInterface::pressAction()));
    // A tool can still ask for an action that is not offered, so the request is sent all the same
    // and must come to nothing.
    of(settings->Panel73)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Without this a click still waiting in the queue would be missed, and the colour check would
    // pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(settings->Panel7->colour(), TColor(clWhite));
}

TEST_F(Accessibility, RadioButtonsAreRadioButtonsWhoseSetStaysExclusive)
{
    TWendimoreForm &s = *settings;
    RadioButton *shapes[] = {s.RadioButton51, s.RadioButton52, s.RadioButton53};
    const struct {
        const char *what;
        int toggled; // which shape the tool toggles
        int checked; // which one is checked afterwards
    } cases[] = {
        {"the checked one stays checked", 0, 0},
        {"an unchecked one is selected", 2, 2},
        {"selected again", 2, 2},
        {"back to the first", 0, 0},
    };
    for (RadioButton *shape : shapes)
        EXPECT_EQ(of(shape)->role(), QAccessible::RadioButton);
    // The rows run in order on the same three buttons: "selected again" needs the third one
    // checked by the row before, and the last row goes back from there.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        of(shapes[c.toggled])->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // All three are looked at, so a second button left checked fails as well as the wrong one.
        // The widget and its accessible state must agree.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shapes[i]->isChecked(), i == c.checked) << i;
            EXPECT_EQ(of(shapes[i])->state().checked, i == c.checked) << i;
        }
    }
    // The pattern items too, through their group.
    RadioGroup *patterns = s.RadioGroup8;
    of(patterns->item(0))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(patterns->itemIndex(), 0);
    // Item 6 is the mesh pattern; its caption is unique, so its name below carries no group in
    // front.
    of(patterns->item(6))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(patterns->itemIndex(), 6);
    EXPECT_EQ(of(patterns->item(6))->text(QAccessible::Name), QStringLiteral("メッシュ"));
}

TEST_F(Accessibility, ControlsThatShareACaptionAcrossGroupsAreToldApart)
{
    TWendimoreForm &s = *settings;
    // These two boxes have the same caption, 表示, and only the group in front tells a listener
    // which one is meant.
    EXPECT_EQ(of(s.CheckBox4)->text(QAccessible::Name), QStringLiteral("目盛 表示"));
    EXPECT_EQ(of(s.CheckBox5)->text(QAccessible::Name), QStringLiteral("内枠 表示"));
    EXPECT_EQ(of(s.CheckBox1)->text(QAccessible::Name), QStringLiteral("秒針 戻る"));
    // A caption of its own keeps its name.
    EXPECT_EQ(of(s.CheckBox41)->text(QAccessible::Name), QStringLiteral("外寄せ"));
    EXPECT_EQ(of(s.ButtonVanish)->text(QAccessible::Name), QStringLiteral("時計だけ表示"));
}

TEST_F(Accessibility, TheStatusBarIsNamedByTheTextItShows)
{
    settings->show();
    // Runs one tick by hand to fill in the status text.
    settings->Timer1->fire();
    const QString text = settings->StatusPanel->text();
    // Two empty strings would compare equal below and prove nothing.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(of(settings->StatusBar1)->role(), QAccessible::StatusBar);
    EXPECT_EQ(of(settings->StatusBar1)->text(QAccessible::Name), text);
    // One object says it, which a screen reader reads whole.
    EXPECT_EQ(of(settings->StatusBar1)->childCount(), 0);
}

TEST_F(Accessibility, TheClockIsAWindowNamedByTheMinute)
{
    EXPECT_EQ(of(clock.get())->role(), QAccessible::Window);
    // The name changes with the minute and the seconds are cut off, not rounded: 9:05:59.9 is
    // still 09時05分. Hours and minutes have two digits, so midnight reads 00時00分.
    const struct {
        QTime time;
        const char *name;
    } ticks[] = {
        {QTime(9, 5, 7), "Wendimore 09時05分"}, {QTime(9, 5, 59, 900), "Wendimore 09時05分"},
        {QTime(9, 6, 0), "Wendimore 09時06分"}, {QTime(23, 59, 0), "Wendimore 23時59分"},
        {QTime(0, 0, 0), "Wendimore 00時00分"},
    };
    for (const auto &t : ticks) {
        SCOPED_TRACE(t.name);
        // Only the time of day is replaced; the fixture's date stays. The tick is then called
        // directly, so the name is up to date on the next line.
        now.setTime(t.time);
        clock->Timer1Timer();
        EXPECT_EQ(of(clock.get())->text(QAccessible::Name), QString::fromUtf8(t.name));
    }
}

TEST_F(Accessibility, ArrowKeysMoveTheClockAndWithShiftOrCtrlSizeItAsTheWheelDoes)
{
    clock->setLeft(300);
    clock->setTop(200);
    clock->setSize(200, 200);
    // Ticked beforehand so that the last check can see it cleared.
    settings->commands().maximize->setTicked(true);
    // Each row starts from the bounds the row before left. A plain arrow moves by 10 pixels. Shift
    // sizes by one notch of 1 %, cut to whole pixels, with the top left corner fixed: 200 grows to
    // 202, then 202 * 99 / 100 = 199.98 gives 199. Ctrl makes ten such notches, starting from that
    // 199.
    const struct {
        const char *what;
        int key;
        Qt::KeyboardModifiers mods;
        QRect bounds;
    } cases[] = {
        {"Right", Qt::Key_Right, Qt::NoModifier, {310, 200, 200, 200}},
        {"Down", Qt::Key_Down, Qt::NoModifier, {310, 210, 200, 200}},
        {"Left", Qt::Key_Left, Qt::NoModifier, {300, 210, 200, 200}},
        {"Up", Qt::Key_Up, Qt::NoModifier, {300, 200, 200, 200}},
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, {300, 200, 202, 202}},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {300, 200, 199, 199}},
        // Ten notches of 1 %, each truncated: 200, 202, 204 ... 218.
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, {300, 200, 218, 218}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        QCoreApplication::sendEvent(clock.get(), &press);
        // Qt's default key handler ignores a key, so an accepted event means the clock took it.
        EXPECT_TRUE(press.isAccepted());
        EXPECT_EQ(QRect(clock->Left(), clock->Top(), clock->Width(), clock->Height()), c.bounds);
    }
    // As a wheel notch: the size reaches the size fields, and 最大化 is unticked.
    EXPECT_EQ(settings->SpinEdit91->value(), 218);
    EXPECT_EQ(settings->SpinEdit92->value(), 218);
    EXPECT_FALSE(settings->commands().maximize->ticked());
}

TEST_F(Accessibility, TheMenuKeyAndShiftF10OpenTheClocksMenu)
{
    const std::pair<int, Qt::KeyboardModifiers> keys[]
        = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto &[key, mods] : keys) {
        SCOPED_TRACE(key);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(clock.get(), &press);
        // The event has already returned here, so the menu must open without blocking until it is
        // closed.
        EXPECT_TRUE(clock->PopupMenu1->isVisible());
        // Closed again, or the second key would find the menu still open from the first and pass
        // without doing anything.
        clock->PopupMenu1->hide();
    }
}

} // namespace
