// SPDX-License-Identifier: MIT
// What each control of the settings window does to the clock.
#include "settings_window/settings_window.h"

#include "clock/clock_window.h"
#include "base/random.h"
#include "settings/clock_settings.h"
#include "ui/prompts.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

namespace wendimore {

namespace {
// Opacity byte for a percentage.
int opacityFor(int percent) { return percent * 255 / 100; }
} // namespace

QString TWendimoreForm::ColorToRGBstr(TColor colour) { return QString::fromStdString(colorToRgbStr(colour)); }

// False both before a clock has been handed over and while it is hidden, so a true result also
// means that Form2 may be dereferenced.
bool TWendimoreForm::clockShowing() const { return Form2 && Form2->showing(); }

// ---- the clock's face --------------------------------------------------------------------

FaceSettings TWendimoreForm::faceSettings() const
{
    // Built from the controls at each call; no copy is kept here, so whoever changes a control
    // must have pushFaceSettings run for the clock to see it.
    FaceSettings f;
    f.hands = HandPercents{SpinEdit11->value(), SpinEdit12->value(), SpinEdit21->value(),
                           SpinEdit22->value(), SpinEdit31->value(), SpinEdit32->value()};
    f.square = CheckBox92->isChecked();
    f.secondColour = Panel1->colour();
    f.secondReverse = CheckBox1->isChecked();
    f.minuteColour = Panel2->colour();
    f.minuteReverse = CheckBox2->isChecked();
    f.hourColour = Panel3->colour();
    f.hourReverse = CheckBox3->isChecked();
    f.dialShow = CheckBox4->isChecked();
    f.dialExpand = CheckBox41->isChecked();
    f.dialLength = SpinEdit41->value();
    f.dialWidth = SpinEdit42->value();
    f.dialColour = Panel4->colour();
    f.frameShow = CheckBox5->isChecked();
    // Only two of the three frame buttons are passed on; with RadioButton52 chosen both flags are
    // false.
    f.frameRectangle = RadioButton51->isChecked();
    f.frameEllipse = RadioButton53->isChecked();
    f.frameWidth = SpinEdit52->value();
    f.frameColour = Panel5->colour();
    f.pattern = RadioGroup8->itemIndex();
    return f;
}

// Sends the whole face, not just the changed part, so any handler can call it. Before there is a
// clock it does nothing, and setClockWindow makes up for that by pushing once.
void TWendimoreForm::pushFaceSettings()
{
    if (Form2)
        Form2->setFaceSettings(faceSettings());
}

// The clock must not be null. Form2 is set first because pushFaceSettings tests it, and the size
// callback holds this window's pointer, so the window must still exist whenever the clock reports
// a size.
void TWendimoreForm::setClockWindow(TForm2 *clock)
{
    Form2 = clock;
    clock->sizeReport = [this](int width, std::optional<int> height) { showClockSize(width, height); };
    pushFaceSettings();
}

// Combines two sources: the bounds and the two start flags come from processValues, the colour,
// transparency and opacity from the controls as they stand now.
ClockStart TWendimoreForm::clockStart() const
{
    const ProcessValues &loaded = processValues();
    ClockStart start;
    start.bounds = loaded.clockStartBounds;
    start.colour = Panel7->colour();
    start.seeThrough = RadioButton72->isChecked();
    start.translucent = CheckBox62->isChecked();
    // Whole-number division rounds down: 50 gives 12750 / 100 = 127, and 100 gives 255. The value
    // is passed on even when translucent is false.
    start.opacity = opacityFor(SpinEdit62->value());
    start.showBoth = loaded.showBothAtStart;
    start.maximize = loaded.maximizeAtStart;
    return start;
}

// The controls without a handler of their own that reaches the clock. The percent fields, the
// square box and the pattern hand the face over in their handlers, before the clock resizes.
void TWendimoreForm::watchFaceControls()
{
    for (QAbstractButton *box :
         std::initializer_list<QAbstractButton *>{CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox41, CheckBox5,
                                                  RadioButton51, RadioButton52, RadioButton53})
        connect(box, &QAbstractButton::toggled, this, [this] { pushFaceSettings(); });
    // Panel7 is left out because the background colour is no part of FaceSettings; its handlers
    // call setColor on the clock themselves.
    for (Panel *swatch : {Panel1, Panel2, Panel3, Panel4, Panel5})
        connect(swatch, &Panel::colourChanged, this, [this] { pushFaceSettings(); });
}

void TWendimoreForm::showClockSize(int width, std::optional<int> height)
{
    SpinEdit91->setValue(width);
    // With no height given, SpinEdit92 keeps its number, from which CheckBox92Click takes the
    // height when the square is switched off.
    if (height)
        SpinEdit92->setValue(*height);
}

void TWendimoreForm::wireHandlers()
{
    Panel1->onClick = [this] { Panel1Click(); };
    Panel2->onClick = [this] { Panel2Click(); };
    Panel3->onClick = [this] { Panel3Click(); };
    Panel4->onClick = [this] { Panel4Click(); };
    Panel5->onClick = [this] { Panel5Click(); };
    Panel7->onClick = [this] { Panel7Click(); };
    Panel13->onClick = [this] { Panel13Click(); };
    Panel23->onClick = [this] { Panel23Click(); };
    Panel33->onClick = [this] { Panel33Click(); };
    Panel43->onClick = [this] { Panel43Click(); };
    Panel53->onClick = [this] { Panel53Click(); };
    Panel73->onClick = [this] { Panel73Click(); };
    CheckBox4->onClick = [this] { CheckBox4Click(); };
    CheckBox5->onClick = [this] { CheckBox5Click(); };
    RadioButton72->onClick = [this] { RadioButton72Click(); };
    RadioButton73->onClick = [this] { RadioButton73Click(); };
    RadioGroup8->onClick = [this] { RadioGroup8Click(); };
    CheckBox62->onClick = [this] { CheckBox62Click(); };
    CheckBox63->onClick = [this] { CheckBox63Click(); };
    SpinEdit62->onChange = [this] { SpinEdit62Change(); };
    CheckBox91->onClick = [this] { CheckBox91Click(); };
    CheckBox92->onClick = [this] { CheckBox92Click(); };
    SpinEdit91->onChange = [this] { SpinEdit91Change(); };
    SpinEdit92->onChange = [this] { SpinEdit92Change(); };
    for (SpinEdit *field :
         {SpinEdit11, SpinEdit12, SpinEdit21, SpinEdit22, SpinEdit31, SpinEdit32, SpinEdit41, SpinEdit42, SpinEdit52})
        field->onChange = [this] { percentFieldChange(); };
    CheckBox71->onClick = [this] { CheckBox71Click(); };
    SpinEdit71->onChange = [this] { SpinEdit71Change(); };
    CheckBox93->onClick = [this] { CheckBox93Click(); };
    watchFaceControls();

    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    Timer3->onTimer = [this] { Timer3Timer(); };

    ButtonSetSample->onClick = [this] { ButtonSetSampleClick(); };
    ButtonVanish->onClick = [this] { ButtonVanishClick(); };
    wireCommands();
}

void TWendimoreForm::wireCommands()
{
    Commands &c = m_commands;
    // A button that does what a command of the clock's menu does triggers that command. The
    // pictures are the clock's work: it gives their commands handlers when it is made.
    const struct {
        Button *button;
        MenuItem *command;
        void (TWendimoreForm::*click)();
    } shared[] = {
        {ButtonLoad, c.loadData, &TWendimoreForm::ButtonLoadClick},
        {ButtonSave, c.saveData, &TWendimoreForm::ButtonSaveClick},
        {ButtonScDeskTop, c.deskTop, &TWendimoreForm::ButtonScDeskTopClick},
        {ButtonScStartMenu, c.startMenu, &TWendimoreForm::ButtonScStartMenuClick},
        {ButtonScStartUp, c.startUp, &TWendimoreForm::ButtonScStartUpClick},
        {ButtonDateTime, c.setDateTime, &TWendimoreForm::ButtonDateTimeClick},
        {ButtonDateTimeCpl, c.controlPanel, &TWendimoreForm::ButtonDateTimeCplClick},
        {ButtonCopyBmp, c.copyPicture, nullptr},
        {ButtonSaveBmp, c.savePicture, nullptr},
        {ButtonReset, c.resetAll, &TWendimoreForm::ButtonResetClick},
        {ButtonHelp, c.showHelp, &TWendimoreForm::ButtonHelpClick},
        {ButtonAbout, c.about, &TWendimoreForm::ButtonAboutClick},
        {ButtonProperties, c.properties, &TWendimoreForm::ButtonPropertiesClick},
        {ButtonDonation, c.donation, &TWendimoreForm::ButtonDonationClick},
        {ButtonHomeSite, c.homeSite, &TWendimoreForm::ButtonHomeSiteClick},
    };
    // The lambdas copy the pointers out of the table, which ends with this function, so they stay
    // usable afterwards. A button only triggers its command, so the button and the menu item run
    // the same handler.
    for (const auto &[button, command, click] : shared) {
        button->onClick = [command] { command->trigger(); };
        // The two rows with a null click skip this, so a handler the clock has set for those
        // commands is not overwritten.
        if (click)
            command->onClick = [this, click] { (this->*click)(); };
    }
    c.clockOnly->onClick = [this] { ClockOnlyClick(); };
    c.showBoth->onClick = [this] { ShowBothClick(); };
    c.exit->onClick = [this] { ExitClick(); };
    // The menu's 正方形 and 常に最前面に表示 set their check boxes, then run the boxes' handlers once
    // more (a box that changed has run it already); the handlers keep the ticks equal to the boxes.
    const auto setsBox = [this](MenuItem *item, CheckBox *box, void (TWendimoreForm::*click)()) {
        // The item, box and click are copied into the handler because the parameters of setsBox
        // are gone by the time the menu is used.
        item->onClick = [this, item, box, click] {
            box->setChecked(item->ticked());
            (this->*click)();
        };
    };
    setsBox(c.square, CheckBox92, &TWendimoreForm::CheckBox92Click);
    setsBox(c.stayOnTop, CheckBox91, &TWendimoreForm::CheckBox91Click);
    // Only the box is set; its own click handler then updates the tick and resizes the clock, and
    // a box that already has the state triggers nothing.
    c.setSquare = [this](bool on) { CheckBox92->setChecked(on); };
}

// ---- colours ------------------------------------------------------------------------------

bool TWendimoreForm::colourFromDialog(Panel *colour, Panel *rgb)
{
    const std::optional<TColor> chosen = prompts().chooseColour(colour->colour());
    if (!chosen)
        return false;
    // OK on the colour the swatch shows keeps the setting, a system colour's name included.
    if (resolveColour(*chosen) != resolveColour(colour->colour()))
        colour->setColour(*chosen);
    rgb->setCaption(ColorToRGBstr(colour->colour()));
    // True means OK was pressed, even if the colour stayed the same; Panel7Click relies on this to
    // leave see-through mode then too.
    return true;
}

void TWendimoreForm::Panel1Click() { colourFromDialog(Panel1, Panel13); }
void TWendimoreForm::Panel2Click() { colourFromDialog(Panel2, Panel23); }
void TWendimoreForm::Panel3Click() { colourFromDialog(Panel3, Panel33); }
void TWendimoreForm::Panel4Click() { colourFromDialog(Panel4, Panel43); }
void TWendimoreForm::Panel5Click() { colourFromDialog(Panel5, Panel53); }

void TWendimoreForm::Panel7Click()
{
    if (!colourFromDialog(Panel7, Panel73))
        return;
    // Needed because ticking RadioButton73 runs no handler when it is already chosen. When it was
    // not, RadioButton73Click switches transparency off and sets the colour again.
    if (Form2)
        Form2->setColor(Panel7->colour());
    RadioButton73->setChecked(true);
}

void TWendimoreForm::randomColour(Panel *colour, Panel *rgb)
{
    // 0 .. FFFFFE: pure white is never drawn.
    colour->setColour(randomBelow(0xFFFFFF));
    rgb->setCaption(ColorToRGBstr(colour->colour()));
}

void TWendimoreForm::Panel13Click() { randomColour(Panel1, Panel13); }
void TWendimoreForm::Panel23Click() { randomColour(Panel2, Panel23); }
void TWendimoreForm::Panel33Click() { randomColour(Panel3, Panel33); }
void TWendimoreForm::Panel43Click() { randomColour(Panel4, Panel43); }
void TWendimoreForm::Panel53Click() { randomColour(Panel5, Panel53); }

void TWendimoreForm::Panel73Click()
{
    randomColour(Panel7, Panel73);
    RadioButton73->setChecked(true);
    if (Form2)
        Form2->setColor(Panel7->colour());
}

// ---- enable dependencies --------------------------------------------------------------

void TWendimoreForm::setRgbPanelEnabled(Panel *rgb, bool on)
{
    rgb->setEnabled(on);
    rgb->setFontColour(on ? clWindowText : clGray);
}

// Only enables and disables. The clock learns of the box through the toggled signal in
// watchFaceControls, and the disabled controls keep their values, which faceSettings still sends.
void TWendimoreForm::CheckBox4Click()
{
    const bool on = CheckBox4->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox41, Label41, SpinEdit41, Label42, SpinEdit42, Panel4})
        w->setEnabled(on);
    setRgbPanelEnabled(Panel43, on);
}

void TWendimoreForm::CheckBox5Click()
{
    const bool on = CheckBox5->isChecked();
    for (QWidget *w :
         std::initializer_list<QWidget *>{RadioButton51, RadioButton52, RadioButton53, Label51, SpinEdit52, Panel5})
        w->setEnabled(on);
    setRgbPanelEnabled(Panel53, on);
}

// ---- background --------------------------------------------------------------------------

void TWendimoreForm::RadioButton72Click()
{
    if (Form2) {
        // The clock's present colour becomes the transparent one. It is set before transparency is
        // turned on, so the clock never turns see-through on an older colour.
        Form2->setTransparentColorValue(Form2->Color());
        Form2->setTransparentColor(true);
    }
    Panel7->setEnabled(false);
    setRgbPanelEnabled(Panel73, false);
    RadioGroup8->setEnabled(false);
    // The pattern is reset, not just disabled, so going back to RadioButton73 starts with item 0
    // and the earlier choice is lost.
    RadioGroup8->setItemIndex(0);
    CheckBox71->setEnabled(false);
    SpinEdit71->setEnabled(false);
    // CheckBox71 keeps its tick while the timer is stopped, which lets RadioButton73Click restart
    // the timer from it.
    Timer2->setEnabled(false);
}

void TWendimoreForm::RadioButton73Click()
{
    if (Form2) {
        Form2->setTransparentColor(false);
        Form2->setColor(Panel7->colour());
    }
    Panel7->setEnabled(true);
    setRgbPanelEnabled(Panel73, true);
    RadioGroup8->setEnabled(true);
    CheckBox71->setEnabled(true);
    SpinEdit71->setEnabled(true);
    Timer2->setEnabled(CheckBox71->isChecked());
}

void TWendimoreForm::RadioGroup8Click() { pushFaceSettings(); }

// ---- translucency ----------------------------------------------------------------------

void TWendimoreForm::CheckBox62Click()
{
    const bool on = CheckBox62->isChecked();
    SpinEdit62->setEnabled(on);
    CheckBox63->setEnabled(on);
    // Timer3 needs both boxes here: clearing CheckBox62 stops it though CheckBox63 keeps its tick,
    // and setting CheckBox62 again resumes it.
    Timer3->setEnabled(on && CheckBox63->isChecked());
    if (clockShowing()) {
        Form2->setAlphaBlend(on);
        Form2->setAlphaBlendValue(opacityFor(SpinEdit62->value()));
    }
}

void TWendimoreForm::CheckBox63Click() { Timer3->setEnabled(CheckBox63->isChecked()); }

void TWendimoreForm::SpinEdit62Change()
{
    // While CheckBox62 is off the new percentage is only kept in the field; CheckBox62Click
    // applies it when the box is ticked with the clock showing.
    if (!Form2 || !CheckBox62->isChecked())
        return;
    Form2->setAlphaBlend(true);
    Form2->setAlphaBlendValue(opacityFor(SpinEdit62->value()));
}

// ---- stay on top -------------------------------------------------------------------------

void TWendimoreForm::CheckBox91Click()
{
    const bool on = CheckBox91->isChecked();
    // The tick is kept right even with no clock yet; the window flags wait until there is one.
    m_commands.stayOnTop->setTicked(on);
    if (!Form2)
        return;
    // Both windows change together, so the settings window is not left behind a clock that stays
    // on top.
    setKeepAbove(this, on);
    Form2->setStayOnTop(on);
    if (on) {
        // A minimised program comes back.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
    }
}

// ---- square and size -------------------------------------------------------------------

void TWendimoreForm::CheckBox92Click()
{
    const bool square = CheckBox92->isChecked();
    m_commands.square->setTicked(square);
    pushFaceSettings();
    // In square mode SpinEdit91 drives both sides, so the height field is locked.
    Label92->setEnabled(!square);
    SpinEdit92->setEnabled(!square);
    if (!clockShowing())
        return;
    if (square) {
        // The longer side shrinks to the shorter: 300 by 200 becomes 200 by 200, and 200 by 300
        // likewise.
        if (Form2->Width() > Form2->Height())
            Form2->setWidth(Form2->Height());
        else
            Form2->setHeight(Form2->Width());
    } else {
        Form2->setHeight(SpinEdit92->value());
    }
}

void TWendimoreForm::SpinEdit91Change()
{
    if (!Form2)
        return;
    const int v = SpinEdit91->value();
    if (!CheckBox92->isChecked()) {
        Form2->setWidth(v);
    } else {
        // Both sides go in one call, so no width and height that differ are set on the way.
        // SpinEdit92 then follows, and should its change handler run, it sets the same height
        // again.
        Form2->setSize(v, v);
        SpinEdit92->setValue(v);
    }
    Form2->FormResize();
}

void TWendimoreForm::SpinEdit92Change()
{
    if (!Form2)
        return;
    Form2->setHeight(SpinEdit92->value());
    Form2->FormResize();
}

void TWendimoreForm::percentFieldChange()
{
    if (!Form2)
        return;
    pushFaceSettings();
    Form2->FormResize();
}

// ---- random background -----------------------------------------------------------------

void TWendimoreForm::CheckBox71Click()
{
    Timer2->setEnabled(CheckBox71->isChecked());
    // The field counts minutes and the timer milliseconds: 5 gives 300000. The interval is set
    // even when the box is cleared, so a later start uses the current number.
    Timer2->setInterval(SpinEdit71->value() * 60000);
    SpinEdit71->setEnabled(CheckBox71->isChecked());
}

void TWendimoreForm::SpinEdit71Change() { Timer2->setInterval(SpinEdit71->value() * 60000); }

// ---- display mode ------------------------------------------------------------------------

void TWendimoreForm::ClockOnlyClick() { hide(); }

void TWendimoreForm::ShowBothClick()
{
    // The same command works both ways: its tick decides between showing and hiding.
    if (!m_commands.showBoth->ticked()) {
        hide();
        return;
    }
    // Clears just these two states and keeps the rest, so the window comes up at normal size even
    // if it was hidden while minimised or maximised.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    raise();
    activateWindow();
    setKeepAbove(this, true);
}

void TWendimoreForm::ButtonVanishClick()
{
    hide();
    // Hiding the window does not touch the menu, so the two ticks are set here to match.
    m_commands.clockOnly->setTicked(true);
    m_commands.showBoth->setTicked(false);
}

void TWendimoreForm::ExitClick()
{
    // The clock window only hides; closing this window saves the settings and ends the program.
    if (Form2)
        Form2->close();
    requestClose();
}

// ---- hints ---------------------------------------------------------------------------------

void TWendimoreForm::CheckBox93Click() { setHintsEnabled(CheckBox93->isChecked()); }

// ---- tab widths ----------------------------------------------------------------------------

void TWendimoreForm::FormResize()
{
    // The extra 1 leaves one tab's width free: 600 pixels with five pages gives 100 each. It also
    // avoids dividing by zero when there are no pages.
    for (PageControl *pages : {PageControl1, PageControl2})
        pages->setTabWidth(pages->width() / (pages->pageCount() + 1));
}

} // namespace wendimore
