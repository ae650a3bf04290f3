// SPDX-License-Identifier: MIT
// The commands both windows share: a button and its menu item are one action, the ticks of 正方形
// and 常に最前面に表示 are their settings, and the clock runs its own commands without the settings
// window.
#include "tests/support/app_fixture.h"

#include "clock/clock_window.h"
#include "commands/commands.h"

#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

TEST(Commands, EachButtonRunsTheActionItsMenuItemShows)
{
    TWendimoreForm settings;
    TForm2 clock(settings.commands(), settings.clockStart());
    const std::pair<Button * TWendimoreForm::*, MenuItem * TForm2::*> pairs[] = {
        {&TWendimoreForm::ButtonLoad, &TForm2::P1LoadData},
        {&TWendimoreForm::ButtonSave, &TForm2::P1SaveData},
        {&TWendimoreForm::ButtonScDeskTop, &TForm2::P1DeskTop},
        {&TWendimoreForm::ButtonScStartMenu, &TForm2::P1StartMenu},
        {&TWendimoreForm::ButtonScStartUp, &TForm2::P1StartUp},
        {&TWendimoreForm::ButtonDateTime, &TForm2::P1SetDateTime},
        {&TWendimoreForm::ButtonDateTimeCpl, &TForm2::P1ControlPanel},
        {&TWendimoreForm::ButtonCopyBmp, &TForm2::P1CopyBMP},
        {&TWendimoreForm::ButtonSaveBmp, &TForm2::P1SaveBMP},
        {&TWendimoreForm::ButtonReset, &TForm2::P1ResetAll},
        {&TWendimoreForm::ButtonHelp, &TForm2::P1ShowHelp},
        {&TWendimoreForm::ButtonAbout, &TForm2::P1About},
        {&TWendimoreForm::ButtonProperties, &TForm2::P1Properties},
        {&TWendimoreForm::ButtonDonation, &TForm2::P1Donation},
        {&TWendimoreForm::ButtonHomeSite, &TForm2::P1HomeSite},
    };
    // Every handler is recorded instead of run, so that a button reaching any other action, or a
    // handler of its own, shows.
    std::vector<std::string> ran;
    for (const auto &[button, item] : pairs) {
        MenuItem *action = clock.*item;
        action->onClick = [&ran, action] { ran.push_back(action->text().toStdString()); };
    }
    for (const auto &[button, item] : pairs) {
        SCOPED_TRACE((settings.*button)->text().toStdString());
        ran.clear();
        (settings.*button)->click();
        EXPECT_EQ(ran, std::vector<std::string>{(clock.*item)->text().toStdString()});
    }
}

using CommandsInTheProgram = AppFixture;

TEST_F(CommandsInTheProgram, SquareAndStayOnTopTicksAreTheirCheckBoxesInTheSameCall)
{
    start();
    const std::pair<MenuItem *, CheckBox *> pairs[] = {
        {clock->P1Square, settings->CheckBox92},
        {clock->P1StayOnTop, settings->CheckBox91},
    };
    for (const auto &[item, box] : pairs) {
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(item->ticked(), box->isChecked()) << "after start-up";
        for (int round = 0; round < 2; ++round) {
            item->trigger();
            EXPECT_EQ(box->isChecked(), item->ticked()) << "the menu item changed its check box";
            box->setChecked(!box->isChecked());
            EXPECT_EQ(item->ticked(), box->isChecked()) << "the check box changed its menu item";
        }
    }
}

// The clock on the commands alone, as it is built without the settings window: 最大化 sets the
// bounds first, then the square setting, then (leaving) shows both windows, and reports the size last.
TEST(Commands, MaximizeRunsOnTheCommandsAloneInItsOrder)
{
    Commands commands;
    ClockStart start;
    start.bounds = QRect(30, 40, 150, 120);
    TForm2 clock(commands, start);
    FaceSettings face;
    face.square = false; // the window keeps the sides it is given
    clock.setFaceSettings(face);
    clock.FormCreate();
    clock.show();
    std::vector<std::string> steps;
    const auto bounds = [&clock] {
        return std::to_string(clock.x()) + "," + std::to_string(clock.y()) + " " + std::to_string(clock.width()) + "x"
            + std::to_string(clock.height());
    };
    commands.setSquare
        = [&](bool on) { steps.push_back(std::string(on ? "square at " : "not square at ") + bounds()); };
    commands.showBoth->onClick = [&] {
        steps.push_back(std::string("both windows, ") + (commands.showBoth->ticked() ? "ticked" : "unticked"));
    };
    // A resize reports the width alone on its way; the size the item ends with is reported whole.
    clock.sizeReport = [&](int width, std::optional<int> height) {
        if (height)
            steps.push_back("size " + std::to_string(width) + "x" + std::to_string(*height));
    };
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const std::string full = std::to_string(screen.width()) + "x" + std::to_string(screen.height());

    clock.P1Maximize->trigger();
    EXPECT_EQ(steps, (std::vector<std::string>{"not square at 0,0 " + full, "size " + full}));
    steps.clear();
    clock.P1Maximize->trigger();
    EXPECT_EQ(steps, (std::vector<std::string>{"square at 0,0 200x200", "both windows, ticked", "size 200x200"}));
    EXPECT_FALSE(commands.clockOnly->ticked());
}

} // namespace
