// SPDX-License-Identifier: MIT
#pragma once
// The settings window: every setting of the clock lives in one of its controls.
//
// How the controls are named. The names follow the window's design, so that a control, its
// handler (`SpinEdit11Change`) and its settings key can be found from one another:
//   - kind + digits; the first digit is the setting group, the second the item within it:
//       1, 2, 3  second, minute and hour hand   (CheckBoxN reverse, SpinEditN1 length, SpinEditN2 width)
//       4        dial marks                     (CheckBox4 show, CheckBox41 expand, SpinEdit41/42)
//       5        frame                          (CheckBox5, RadioButton51-53 rectangle/circle/ellipse, SpinEdit52)
//       6        translucency                   (CheckBox62 on, SpinEdit62 percent, CheckBox63 rise and fall)
//       7        background                     (RadioButton72 see-through, RadioButton73 colour, CheckBox71 and
//                                                SpinEdit71 random colour every N minutes)
//       8        background pattern             (RadioGroup8)
//       9        the whole window               (SpinEdit91/92 size, CheckBox91 keep above, CheckBox92 square,
//                                                CheckBox93 hints)
//   - colour swatches and their RGB readouts come in pairs: PanelN holds the colour and opens the
//     colour dialog, PanelN3 shows it as "RR:GG:BB" and picks a random colour when clicked
//     (Panel1/Panel13 ... Panel5/Panel53, Panel7/Panel73);
//   - keys that do not read as their control: Reverse1..3 = CheckBox1..3, Show4 = CheckBox4,
//     Expand4 = CheckBox41, Show5 = CheckBox5, Show51..53 = RadioButton51..53, Width5 = SpinEdit52,
//     Random7 = CheckBox71, Random71 = SpinEdit71, TransParent7 = RadioButton72,
//     SetColor7 = RadioButton73, Color7 = Panel7, Brush8 = RadioGroup8, StayOnTop9 = CheckBox91,
//     Square9 = CheckBox92, ShowHint9 = CheckBox93, LastPage1/2 = PageControl1/2; Width0 and Height0
//     are shown in SpinEdit91/92; ShowBoth9 and Maximize9 are ticks of the shared commands (the
//     clock's menu).
#include "clock/clock_window.h"
#include "commands/commands.h"
#include "settings_window/start_values.h"
#include "ui/controls.h"
#include "ui/status_text.h"

#include <QStatusBar>
#include <QWidget>
#include <optional>

class QLabel;

namespace wendimore {

class SettingsBindings;
class IniFile;
struct SettingDef;

class TWendimoreForm : public QWidget {
    Q_OBJECT
public:
    explicit TWendimoreForm(QWidget *parent = nullptr);
    ~TWendimoreForm() override;

    // The commands this window shares with the clock's menu; its buttons trigger them.
    Commands &commands() { return m_commands; }
    // What the clock window starts from, as the controls and the loader hold it.
    ClockStart clockStart() const;
    // The clock window, once it exists; it gets the face settings at once, and its size reports
    // go to the size fields.
    void setClockWindow(TForm2 *clock);
    TForm2 *clockWindow() const { return Form2; }

    // The clock's face as the controls hold it. The clock is handed this value whenever one of
    // those controls changes, so it never reads them itself.
    FaceSettings faceSettings() const;
    // Shows the clock's size in the size fields: the width alone, or both. A field that changes
    // runs its change handler, as a user's edit would.
    void showClockSize(int width, std::optional<int> height = std::nullopt);

    // Creation: seeds the random source, sets the title, loads and applies the per-user settings.
    void FormCreate();

    // Bounds setters that take effect at once, as the loader needs.
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    void setWidth(int v);
    void setHeight(int v);

    static QString ColorToRGBstr(TColor colour);

    // ---- settings load, save and apply
    QString GetAppHomePathName1() const;
    QString GetAppIniFileName1() const;
    // Paths are the file system's bytes; the QString forms are for names chosen in a dialog.
    // Reads a settings file into the controls. False when the file cannot be read: then no control
    // changed. A malformed colour takes its default; its error is added to `errors` either way.
    bool LoadSettings(const std::string &fileName, QStringList &errors);
    // LoadSettings, then ApplySettings, and only then the errors are shown: while a message box is
    // open, the controls and the clock hold the whole load. A file that cannot be read applies
    // the defaults when asked (start-up), else changes nothing. Returns whether the file was read.
    bool loadAndApply(const std::string &fileName, bool defaultsWhenUnreadable);
    bool loadAndApply(const QString &fileName) { return loadAndApply(encodePath(fileName), false); }
    // Writes the controls into a settings file; returns the error text, empty on success.
    QString SaveSettings(const std::string &fileName);
    QString SaveSettings(const QString &fileName) { return SaveSettings(encodePath(fileName)); }
    static std::string encodePath(const QString &path);
    static QString decodePath(const std::string &path);
    void ApplySettings();
    // The close query: saves and closes the clock window; false keeps the program open.
    bool FormCloseQuery();
    // Closes the program through the close query, as the close box does.
    bool requestClose();
    // The display modes and 閉じる, as the shared commands run them.
    void ClockOnlyClick();
    void ShowBothClick();
    void ExitClick();
    // A termination signal: the same close, but nobody may be there to answer an error, so it is
    // also written to standard error and the program ends all the same, with exit status 1.
    void closeForSignal();
    // The exit status once the program is ending (the loop may not be running yet to end).
    std::optional<int> exitCode() const { return m_exitCode; }
    // What holds each settings key; the loader and the saver go through it.
    const SettingsBindings &bindings() const { return *m_bindings; }

    // ---- handlers
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void Panel5Click();
    void Panel7Click();
    void Panel13Click();
    void Panel23Click();
    void Panel33Click();
    void Panel43Click();
    void Panel53Click();
    void Panel73Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void RadioButton72Click();
    void RadioButton73Click();
    void RadioGroup8Click();
    void CheckBox62Click();
    void CheckBox63Click();
    void SpinEdit62Change();
    void CheckBox91Click();
    void CheckBox92Click();
    void SpinEdit91Change();
    void SpinEdit92Change();
    void percentFieldChange(); // SpinEdit11Change ... SpinEdit52Change
    void CheckBox71Click();
    void SpinEdit71Change();
    void CheckBox93Click();
    void FormResize();

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void StatusBar1MouseMove();

    void ButtonLoadClick();
    void ButtonSaveClick();
    void ButtonSetSampleClick();
    void ButtonResetClick();
    void ButtonScDeskTopClick();
    void ButtonScStartMenuClick();
    void ButtonScStartUpClick();
    void ButtonDateTimeClick();
    void ButtonDateTimeCplClick();
    void ButtonVanishClick();
    void ButtonHelpClick();
    void ButtonAboutClick();
    void ButtonPropertiesClick();
    void ButtonDonationClick();
    void ButtonHomeSiteClick();

    // ---- controls, named as the window names them
    PageControl *PageControl1 = nullptr;
    PageControl *PageControl2 = nullptr;
    QWidget *TabSheetFile = nullptr, *TabSheetSettings = nullptr, *TabSheetHelp = nullptr;
    QWidget *TabSheetHand = nullptr, *TabSheetFrame = nullptr, *TabSheetGround = nullptr, *TabSheetWhole = nullptr;

    Button *ButtonLoad = nullptr, *ButtonSave = nullptr, *ButtonSetSample = nullptr;
    Button *ButtonScDeskTop = nullptr, *ButtonScStartMenu = nullptr, *ButtonScStartUp = nullptr;
    Button *ButtonDateTime = nullptr, *ButtonDateTimeCpl = nullptr;

    CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QLabel *Label31 = nullptr, *Label32 = nullptr;
    SpinEdit *SpinEdit11 = nullptr, *SpinEdit12 = nullptr, *SpinEdit21 = nullptr, *SpinEdit22 = nullptr;
    SpinEdit *SpinEdit31 = nullptr, *SpinEdit32 = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    Panel *Panel13 = nullptr, *Panel23 = nullptr, *Panel33 = nullptr;

    CheckBox *CheckBox4 = nullptr, *CheckBox41 = nullptr;
    QLabel *Label41 = nullptr, *Label42 = nullptr;
    SpinEdit *SpinEdit41 = nullptr, *SpinEdit42 = nullptr;
    Panel *Panel4 = nullptr, *Panel43 = nullptr;

    CheckBox *CheckBox5 = nullptr;
    RadioButton *RadioButton51 = nullptr, *RadioButton52 = nullptr, *RadioButton53 = nullptr;
    QLabel *Label51 = nullptr;
    SpinEdit *SpinEdit52 = nullptr;
    Panel *Panel5 = nullptr, *Panel53 = nullptr;

    CheckBox *CheckBox92 = nullptr;
    QLabel *Label91 = nullptr, *Label92 = nullptr;
    SpinEdit *SpinEdit91 = nullptr, *SpinEdit92 = nullptr;

    RadioButton *RadioButton72 = nullptr, *RadioButton73 = nullptr;
    Panel *Panel7 = nullptr, *Panel73 = nullptr;
    CheckBox *CheckBox71 = nullptr;
    SpinEdit *SpinEdit71 = nullptr;
    RadioGroup *RadioGroup8 = nullptr;

    CheckBox *CheckBox62 = nullptr, *CheckBox63 = nullptr;
    SpinEdit *SpinEdit62 = nullptr;
    CheckBox *CheckBox91 = nullptr;
    Button *ButtonCopyBmp = nullptr, *ButtonSaveBmp = nullptr;
    CheckBox *CheckBox93 = nullptr;
    Button *ButtonVanish = nullptr, *ButtonReset = nullptr;

    Button *ButtonHelp = nullptr, *ButtonDonation = nullptr, *ButtonAbout = nullptr;
    Button *ButtonHomeSite = nullptr, *ButtonProperties = nullptr;

    QStatusBar *StatusBar1 = nullptr;
    StatusText *StatusPanel = nullptr; // the status bar's single panel

    Timer *Timer1 = nullptr; // every second: the date and time in the status bar
    Timer *Timer2 = nullptr; // every N minutes while CheckBox71 is on: a new random background colour
    Timer *Timer3 = nullptr; // every second while CheckBox63 is on: translucency one percent up or down
    // Direction of the gradual translucency, +1 or -1: set when the settings are applied and
    // turned by Timer3 at either end of SpinEdit62's range.
    int alphaStep = 1;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFilePage();
    void buildHandPage();
    void buildFramePage();
    void buildGroundPage();
    void buildWholePage();
    void buildHelpPage();
    // Labels as their fields' buddies, and the names assistive tools read (accessible_names.cpp).
    void nameForAssistiveTools();
    void wireHandlers();
    void wireCommands();
    void bindSettings();
    void loadSetting(const IniFile &ini, const SettingDef &def, QStringList &errors);
    QString saveForClose();
    bool colourFromDialog(Panel *colour, Panel *rgb);
    void randomColour(Panel *colour, Panel *rgb);
    void setRgbPanelEnabled(Panel *rgb, bool on);
    bool clockShowing() const;
    void watchFaceControls();
    void showStatusText();
    // Grows the window, as it opens, to the size at which its controls fit.
    void openAtFittingSize();
    void pushFaceSettings();

    Commands m_commands;
    TForm2 *Form2 = nullptr;
    std::unique_ptr<SettingsBindings> m_bindings;
    std::optional<int> m_exitCode; // set once the program is ending
    bool m_loading = false;        // the controls may hold part of a load: nothing is saved
};

} // namespace wendimore
