// SPDX-License-Identifier: MIT
#include "settings_window/settings_window.h"

#include "clock/clock_window.h"
#include "base/random.h"
#include "settings/clock_settings.h"
#include "settings_window/settings_bindings.h"
#include "ui/controls_grid.h"
#include "ui/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QVBoxLayout>

namespace wendimore {

namespace {

// Percent labels fill their cell; the check boxes and radio buttons of a group sit 15 pixels in.
constexpr Insets kNoInset{0, 0, 0, 0};
constexpr Insets kIndented{15, 3, 3, 3};

QFont windowFont()
{
    // Meiryo UI, the font the window was laid out in, where it is installed: Japanese Windows, or
    // any Windows with the Japanese supplemental fonts. Elsewhere a proportional Japanese gothic
    // with the same 11-pixel characters keeps the captions inside the controls the layout gives
    // them: Yu Gothic UI, which every Windows since 10 has, then MS UI Gothic (older Japanese
    // Windows), then IPA P Gothic and Noto Sans CJK JP (Linux; under Wine, the prefix's fonts).
    QFont font(QStringLiteral("Meiryo UI"));
    font.setFamilies({QStringLiteral("Meiryo UI"), QStringLiteral("Yu Gothic UI"), QStringLiteral("MS UI Gothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    // Pixels rather than points, so that the text keeps its proportion to sizes given in pixels,
    // such as the 62 by 22 panels and the 19-pixel status bar, whatever the font resolution of the
    // screen.
    font.setPixelSize(11);
    return font;
}

// Check and radio marks of the classic 13 pixels with the text 3 pixels beside them, as the
// window was laid out for; the style's wider marks would cut the longer captions short.
class ClassicIndicators : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Check boxes and radio buttons ask for separate metrics, so both sets are answered here.
        // Everything else goes on to the base style.
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 3;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// A group box filling a cell of its page with a 3-pixel margin, itself filled by a grid panel.
GridPanel *group(GridPanel *page, int column, const QString &caption, const QString &hint, int columns, int rows)
{
    auto *box = new QGroupBox(caption);
    box->setToolTip(hint);
    // The row is fixed at 0, so the groups of a page stand side by side and `column` alone places
    // them. The caller fills the returned inner grid, not the box.
    page->place(box, 0, column);
    return new GridPanel(box, columns, rows);
}

// Appends the controls under `w` that Tab reaches, in the order of the layout: a page control's
// tabs before its pages, a grid's cells row by row.
void appendInLayoutOrder(QWidget *w, QList<QWidget *> &chain)
{
    // The return below keeps the page control itself out of the chain; its tab bar stands for it.
    // Hidden pages are included too, so the order is complete whichever page is open. PageControl2
    // is reached here through the grid of TabSheetSettings.
    if (auto *pages = qobject_cast<PageControl *>(w)) {
        chain.append(pages->tabBar());
        for (int i = 0; i < pages->pageCount(); ++i)
            appendInLayoutOrder(pages->page(i), chain);
        return;
    }
    // The items are added one by one in index order, since the group does not go through the grid
    // walk below.
    if (auto *group = qobject_cast<RadioGroup *>(w)) {
        for (int i = 0; i < group->count(); ++i)
            chain.append(group->item(i));
        return;
    }
    // Labels and other widgets without Tab focus are left out, but the walk still goes into their
    // grid: a group box adds nothing itself and yet leads to the controls inside it.
    if (w->focusPolicy() & Qt::TabFocus)
        chain.append(w);
    if (auto *grid = dynamic_cast<GridPanel *>(w->layout()))
        for (QWidget *control : grid->controlsInOrder())
            appendInLayoutOrder(control, chain);
}

QLabel *label(const QString &caption, const QString &hint)
{
    auto *l = new QLabel(caption);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(hint);
    return l;
}

// Takes explicit limits, for fields that have no settings key; the overload below takes them from
// the key.
SpinEdit *spin(int minValue, int maxValue, int value, const QString &hint)
{
    auto *s = new SpinEdit(minValue, maxValue, value);
    s->setToolTip(hint);
    return s;
}

// A field holding a setting takes the setting's range; `designValue` is what the window shows
// before any load, which is not the setting's default.
SpinEdit *spin(OptionKey key, int designValue, const QString &hint)
{
    // Taking the limits from the settings table keeps the field and the table from disagreeing: a
    // changed range there reaches the field without an edit here.
    return spin(key.def->minValue, key.def->maxValue, designValue, hint);
}

// Returns the control under its own type, so a new control can be wrapped and assigned to its
// member in one expression without a cast.
template <class C> C *withHand(C *control, const QString &hint)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(hint);
    return control;
}

// The colour such a panel shows is itself the setting: the bindings read it at a save and set it
// at a load. Changing the colour of Panel1 to Panel5 or Panel7 therefore changes what gets stored.
Panel *colourPanel() { return withHand(new Panel, QStringLiteral("Select Color")); }

// Only a read-out with no settings key of its own. ApplySettings fills its caption from the colour
// of the panel beside it, for instance Panel13 from Panel1.
Panel *rgbPanel(int w, int h)
{
    auto *p = withHand(new Panel, QStringLiteral("RGB"));
    p->setFixedSize(w, h);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return p;
}

Button *button(const QString &caption, const QString &hint, bool hand = true)
{
    auto *b = new Button(caption);
    b->setToolTip(hint);
    if (hand)
        b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The sheet starts without a parent, so it must be handed to addPage before the steps that search
// or link the form's widgets.
QWidget *page(const QString &hint)
{
    auto *p = new QWidget;
    p->setToolTip(hint);
    return p;
}

} // namespace

// The order of the steps matters. The pages come first, because the styling, the tab order and the
// bindings all work on controls that the build methods create. The settings file is not read here;
// FormCreate does that.
TWendimoreForm::TWendimoreForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WendimoreForm"));
    setFont(windowFont());
    setAttribute(Qt::WA_QuitOnClose, true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes any size it is given: the stored size, the first start's third of the
    // work area, the design size.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    PageControl1 = new PageControl(this);
    TabSheetFile = page(QStringLiteral("File"));
    TabSheetSettings = page(QString());
    TabSheetHelp = page(QString());
    PageControl1->addPage(TabSheetFile, QStringLiteral("ファイル"));
    PageControl1->addPage(TabSheetSettings, QStringLiteral("設定"));
    PageControl1->addPage(TabSheetHelp, QStringLiteral("ヘルプ"));

    // Sits inside a page of PageControl1, so the form has two levels of tabs. Both open pages are
    // settings too, stored as LastPage1 and LastPage2.
    PageControl2 = new PageControl(TabSheetSettings);
    (new GridPanel(TabSheetSettings, 1, 1))->place(PageControl2, 0, 0, {6, 3, 6, 3});
    TabSheetHand = page(QStringLiteral("Hand"));
    TabSheetFrame = page(QStringLiteral("Frame"));
    TabSheetGround = page(QStringLiteral("BackBoard"));
    TabSheetWhole = page(QStringLiteral("OverAll"));
    PageControl2->addPage(TabSheetHand, QStringLiteral("針"));
    PageControl2->addPage(TabSheetFrame, QStringLiteral("周囲"));
    PageControl2->addPage(TabSheetGround, QStringLiteral("背景"));
    PageControl2->addPage(TabSheetWhole, QStringLiteral("全体"));

    buildFilePage();
    buildHandPage();
    buildFramePage();
    buildGroundPage();
    buildWholePage();
    buildHelpPage();
    nameForAssistiveTools();
    auto *indicators = new ClassicIndicators;
    // QWidget::setStyle does not take ownership, so the one style object shared by all the marks
    // is given to the form to delete.
    indicators->setParent(this);
    // findChildren searches the whole tree but sees only what exists by now, so a check box
    // created after this loop would keep the ordinary marks. Buttons of other kinds are passed
    // over.
    for (QAbstractButton *choice : findChildren<QAbstractButton *>())
        if (qobject_cast<QCheckBox *>(choice) || qobject_cast<QRadioButton *>(choice))
            choice->setStyle(indicators);
    QList<QWidget *> tabOrder;
    // Runs once all pages are filled; a control placed later would be missing from the chain.
    appendInLayoutOrder(PageControl1, tabOrder);
    // Links each widget to the one before it, hence the start at 1. The chain begins with the tabs
    // of PageControl1, goes on through the file page, then the tabs and pages of PageControl2, and
    // ends on the help page.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Index 3 is TabSheetWhole, counting from 0 in the order of the addPage calls above. This
    // holds only until a load sets LastPage2.
    PageControl2->setActivePageIndex(3);
    // A page control on a hidden page takes its new size only when it shows; the tabs follow then.
    PageControl1->installEventFilter(this);
    PageControl2->installEventFilter(this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(19);
    // Set explicitly rather than left to inheritance, since QApplication can hold a separate font
    // for a widget class.
    StatusBar1->setFont(windowFont());
    // Without tracking, Qt reports mouse moves only while a button is held. The bar and the text
    // on it are separate widgets with their own events, so both need the tracking and the filter.
    StatusBar1->setMouseTracking(true);
    StatusBar1->installEventFilter(this);
    StatusPanel = new StatusText(StatusBar1);
    StatusPanel->setMouseTracking(true);
    StatusPanel->installEventFilter(this);
    StatusBar1->addWidget(StatusPanel, 1);

    // The stretch of 1 gives the page control all the height that the fixed status bar leaves: 200
    // of the 219 pixels at the design size.
    layout->addWidget(PageControl1, 1);
    layout->addWidget(StatusBar1);

    Timer1 = new Timer(1000, true, this);
    Timer2 = new Timer(1000, false, this);
    Timer3 = new Timer(1000, false, this);

    // A provisional size: while the window is still hidden, LoadSettings replaces it with the
    // stored bounds or their defaults.
    resize(480, 219);
    wireHandlers();
    // The bindings copy the control pointers as they stand now, so this must follow the build
    // methods. A control recreated later would leave its key bound to the old one. A wrong binding
    // ends the program here, at start-up, rather than at a save.
    bindSettings();
    // The hint switch follows its check box from the start, also when no settings get applied.
    CheckBox93Click();
}

// Defaulted here, where settings_bindings.h makes SettingsBindings a complete type, as the
// std::unique_ptr in m_bindings needs in order to delete it.
TWendimoreForm::~TWendimoreForm() = default;

// Only observes: the base class returns false, so each watched widget still handles its event
// afterwards. Handlers called from here run before the widget's own.
bool TWendimoreForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == StatusBar1 || watched == StatusPanel) && event->type() == QEvent::MouseMove)
        StatusBar1MouseMove();
    // The form's own resizeEvent also calls FormResize, but a page control can change size at
    // another moment than the form. Its new size is already in place when the event arrives.
    if ((watched == PageControl1 || watched == PageControl2) && event->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(watched, event);
}

void TWendimoreForm::buildFilePage()
{
    // Mind the opposite orders: the GridPanel constructor takes columns and then rows, while place
    // takes the row and then the column. This grid has three columns and one row, and ButtonSave
    // at 1, 0 below goes in the second row of the first column.
    auto *grid = new GridPanel(TabSheetFile, 3, 1);

    GridPanel *data = group(grid, 0, QStringLiteral("データ"), QStringLiteral("Data"), 1, 3);
    ButtonLoad = button(QStringLiteral("読込み"), QStringLiteral("Load Data"));
    ButtonSave = button(QStringLiteral("名前を付けて保存"), QStringLiteral("Save Data"));
    ButtonSetSample = button(QStringLiteral("設定サンプルを導入"), QStringLiteral("Install Samples"), false);
    data->place(ButtonLoad, 0, 0);
    data->place(ButtonSave, 1, 0);
    data->place(ButtonSetSample, 2, 0);

    GridPanel *shortcuts = group(grid, 1, QStringLiteral("起動ショートカット"), QStringLiteral("ShortCut"), 1, 3);
    ButtonScDeskTop = button(QStringLiteral("デスクトップに登録"), QStringLiteral("To DeskTop"));
    ButtonScStartMenu = button(QStringLiteral("スタートメニューに登録"), QStringLiteral("To StartMenu"));
    ButtonScStartUp = button(QStringLiteral("スタートアップに登録"), QStringLiteral("To StartUp"));
    shortcuts->place(ButtonScDeskTop, 0, 0);
    shortcuts->place(ButtonScStartMenu, 1, 0);
    shortcuts->place(ButtonScStartUp, 2, 0);

    // Three rows as in the neighbouring groups, although only two hold a button.
    GridPanel *system = group(grid, 2, QStringLiteral("システム"), QStringLiteral("System"), 1, 3);
    ButtonDateTime = button(QStringLiteral("日付と時刻の設定"), QStringLiteral("Set Date Time"));
    ButtonDateTimeCpl = button(QStringLiteral("コントロールパネルで設定"), QStringLiteral("By ControlPanel"));
    system->place(ButtonDateTime, 0, 0);
    system->place(ButtonDateTimeCpl, 1, 0);
}

void TWendimoreForm::buildHandPage()
{
    auto *grid = new GridPanel(TabSheetHand, 3, 1);
    // One row of the table below describes one hand. The controls are references to the form's
    // pointer members, so what the loop assigns to h.check or h.length lands in CheckBox1 or
    // SpinEdit11 themselves.
    struct HandGroup {
        const char *caption, *hint;
        bool reverse;
        OptionKey lengthKey, widthKey;
        CheckBox *&check;
        QLabel *&lengthLabel, *&widthLabel;
        SpinEdit *&length, *&width;
        Panel *&rgb, *&colour;
    };
    // The initialisers go by position, and neighbours share a type, so swapped names would still
    // compile. The read-out panel comes before the colour panel: Panel13, then Panel1. The two
    // keys must be the ones bindSettings binds to the same fields, or a field would get another
    // setting's range.
    HandGroup hands[] = {
        {"秒針", "Second Hand", true, "Length1", "Width1", CheckBox1, Label11, Label12, SpinEdit11, SpinEdit12, Panel13,
         Panel1},
        {"分針（長針）", "Minute Hand", false, "Length2", "Width2", CheckBox2, Label21, Label22, SpinEdit21, SpinEdit22,
         Panel23, Panel2},
        {"時針（短針）", "Hour Hand", false, "Length3", "Width3", CheckBox3, Label31, Label32, SpinEdit31, SpinEdit32,
         Panel33, Panel3},
    };
    int column = 0;
    for (HandGroup &h : hands) {
        // The captions are plain char literals and not ASCII, so they are decoded as UTF-8. The
        // first pass takes column 0 and moves `column` on to 1 for the minute hand.
        GridPanel *inner = group(grid, column++, QString::fromUtf8(h.caption), QString::fromUtf8(h.hint), 2, 4);
        h.check = withHand(new CheckBox(QStringLiteral("戻る"), h.reverse), QStringLiteral("Reverse"));
        h.lengthLabel = label(QStringLiteral("長さ(%)"), QStringLiteral("Length"));
        h.widthLabel = label(QStringLiteral("太さ(%)"), QStringLiteral("Width"));
        // The 10 is only what shows before a load, whereas the range comes from the hand's own
        // key: Length1 for SpinEdit11.
        h.length = spin(h.lengthKey, 10, QStringLiteral("%"));
        h.width = spin(h.widthKey, 10, QStringLiteral("%"));
        h.rgb = rgbPanel(62, 22);
        h.colour = colourPanel();
        inner->place(h.check, 0, 0, kIndented);
        inner->place(h.lengthLabel, 1, 0, kNoInset);
        inner->place(h.length, 1, 1);
        inner->place(h.widthLabel, 2, 0, kNoInset);
        inner->place(h.width, 2, 1);
        inner->placeCentred(h.rgb, 3, 0);
        inner->place(h.colour, 3, 1);
    }
}

void TWendimoreForm::buildFramePage()
{
    auto *grid = new GridPanel(TabSheetFrame, 3, 1);

    GridPanel *dial = group(grid, 0, QStringLiteral("目盛"), QStringLiteral("Dial"), 2, 4);
    CheckBox4 = withHand(new CheckBox(QStringLiteral("表示"), true), QStringLiteral("Show"));
    CheckBox41 = withHand(new CheckBox(QStringLiteral("外寄せ"), false), QStringLiteral("Expand"));
    Label41 = label(QStringLiteral("長さ(%)"), QStringLiteral("Length"));
    Label42 = label(QStringLiteral("太さ(%)"), QStringLiteral("Width"));
    SpinEdit41 = spin("Length4", 10, QStringLiteral("%"));
    SpinEdit42 = spin("Width4", 10, QStringLiteral("%"));
    Panel43 = rgbPanel(62, 22);
    Panel4 = colourPanel();
    dial->place(CheckBox4, 0, 0, kIndented);
    dial->place(CheckBox41, 0, 1);
    dial->place(Label41, 1, 0, kNoInset);
    dial->place(SpinEdit41, 1, 1);
    dial->place(Label42, 2, 0, kNoInset);
    dial->place(SpinEdit42, 2, 1);
    dial->placeCentred(Panel43, 3, 0);
    dial->place(Panel4, 3, 1);

    // The three shapes sit in one group box, which makes them one set.
    GridPanel *frame = group(grid, 1, QStringLiteral("内枠"), QStringLiteral("Frame"), 2, 4);
    CheckBox5 = withHand(new CheckBox(QStringLiteral("表示"), true), QStringLiteral("Show"));
    // One of the three starts checked, as a set of radio buttons needs. Each is stored under a
    // Boolean key of its own, Show51 to Show53, not as one index like the pattern in RadioGroup8.
    RadioButton51 = withHand(new RadioButton(QStringLiteral("四角"), true), QStringLiteral("Rectangle"));
    RadioButton52 = withHand(new RadioButton(QStringLiteral("丸"), false), QStringLiteral("Circle"));
    RadioButton53 = withHand(new RadioButton(QStringLiteral("楕円"), false), QStringLiteral("Ellipse"));
    Label51 = label(QStringLiteral("幅(%)"), QStringLiteral("Width"));
    SpinEdit52 = spin("Width5", 10, QStringLiteral("%"));
    Panel53 = rgbPanel(62, 22);
    Panel5 = colourPanel();
    frame->place(CheckBox5, 0, 0, kIndented);
    frame->place(RadioButton51, 0, 1, kIndented);
    frame->place(RadioButton52, 1, 0, kIndented);
    frame->place(RadioButton53, 1, 1, kIndented);
    frame->place(Label51, 2, 0, kNoInset);
    frame->place(SpinEdit52, 2, 1);
    frame->placeCentred(Panel53, 3, 0);
    frame->place(Panel5, 3, 1);

    GridPanel *size = group(grid, 2, QStringLiteral("外枠"), QStringLiteral("Form Size"), 2, 4);
    CheckBox92 = withHand(new CheckBox(QStringLiteral("正方形"), true), QStringLiteral("Square"));
    Label91 = label(QStringLiteral("幅"), QStringLiteral("Form Size"));
    Label92 = label(QStringLiteral("高さ"), QStringLiteral("Form Size"));
    // The size fields reach the screen's size once the settings are applied.
    constexpr int kSizeFieldMax = 2000;
    // These two fields have no settings key, hence the explicit limits. The clock's size is stored
    // as Width0 and Height0, which are bound to the clock's bounds, and LoadSettings passes the
    // loaded size to showClockSize. ApplySettings then sets the maximum to the screen's width here
    // and its height in the field below.
    SpinEdit91 = spin(1, kSizeFieldMax, 200, QStringLiteral("Pixel"));
    SpinEdit92 = spin(1, kSizeFieldMax, 200, QStringLiteral("Pixel"));
    SpinEdit92->setEnabled(false);
    // The final 2 makes the check box span both columns of the row; the labels and fields start in
    // row 1.
    size->place(CheckBox92, 0, 0, kIndented, 2);
    size->place(Label91, 1, 0);
    size->place(SpinEdit91, 1, 1);
    size->place(Label92, 2, 0);
    size->place(SpinEdit92, 2, 1);
}

void TWendimoreForm::buildGroundPage()
{
    auto *grid = new GridPanel(TabSheetGround, 2, 1);
    // The two mode buttons sit in one group box, which makes them one set.
    GridPanel *colour = group(grid, 0, QStringLiteral("背景色"), QStringLiteral("BackBoard"), 2, 4);
    // These two are stored as separate Booleans, TransParent7 and SetColor7. After a load,
    // ApplySettings calls the click handler of whichever is checked, because the mode takes effect
    // through the handler.
    RadioButton72 = withHand(new RadioButton(QStringLiteral("背景透過"), false), QStringLiteral("Transparent"));
    RadioButton73 = withHand(new RadioButton(QStringLiteral("色設定"), true), QStringLiteral("Color"));
    Panel73 = rgbPanel(78, 20);
    Panel7 = colourPanel();
    CheckBox71 = withHand(new CheckBox(QStringLiteral("ランダム（分）"), false), QStringLiteral("Random"));
    SpinEdit71 = spin("Random71", 10, QStringLiteral("Minute"));
    // Starts disabled to go with the unticked CheckBox71 above.
    SpinEdit71->setEnabled(false);
    colour->place(RadioButton72, 0, 0);
    colour->place(RadioButton73, 1, 0);
    colour->placeCentred(Panel73, 2, 0, kIndented);
    colour->place(Panel7, 2, 1);
    colour->place(CheckBox71, 3, 0, kIndented);
    colour->place(SpinEdit71, 3, 1, {3, 0, 3, 3});

    // The setting Brush8 is the index of the chosen item, so the order of these captions is part
    // of the file format: plain is 0 and the diagonal mesh is 7. Inserting or moving one would
    // give stored files another pattern; a new one belongs at the end.
    RadioGroup8
        = new RadioGroup(QStringLiteral("パターン"),
                         {QStringLiteral("プレーン"), QStringLiteral("クリア"), QStringLiteral("横ストライプ"),
                          QStringLiteral("縦ストライプ"), QStringLiteral("右下り斜線"), QStringLiteral("右上り斜線"),
                          QStringLiteral("メッシュ"), QStringLiteral("斜めメッシュ")},
                         2, 0);
    RadioGroup8->setToolTip(QStringLiteral("Pattern"));
    grid->place(RadioGroup8, 0, 1);
}

void TWendimoreForm::buildWholePage()
{
    auto *grid = new GridPanel(TabSheetWhole, 3, 1);
    constexpr Insets byHalf{6, 3, 3, 3};

    GridPanel *translucent = group(grid, 0, QStringLiteral("半透明"), QStringLiteral("Translucent"), 2, 3);
    CheckBox62 = withHand(new CheckBox(QStringLiteral("濃度(%)"), false), QStringLiteral("Density"));
    // ApplySettings derives the first direction of alphaStep from this field: up to and including
    // 50 it is +1, above that -1. The 50 shown here would thus start upwards.
    SpinEdit62 = spin("AlphaBlendValue62", 50, QStringLiteral("%"));
    CheckBox63 = withHand(new CheckBox(QStringLiteral("連続増減"), false), QStringLiteral("Gradual "));
    // Starts disabled, matching the unticked CheckBox62. ApplySettings calls CheckBox62Click after
    // each load it applies.
    CheckBox63->setEnabled(false);
    translucent->place(CheckBox62, 0, 0);
    translucent->place(SpinEdit62, 0, 1);
    translucent->place(CheckBox63, 1, 0, {}, 2);

    GridPanel *view = group(grid, 1, QStringLiteral("表示"), QStringLiteral("View"), 2, 3);
    CheckBox91 = withHand(new CheckBox(QStringLiteral("常に最前面に表示"), false), QStringLiteral("Stay OnTop"));
    ButtonCopyBmp = button(QStringLiteral("画像をコピー"), QStringLiteral("Copy Picture BMP"));
    ButtonSaveBmp = button(QStringLiteral("画像を保存"), QStringLiteral("Save Picture BMP..."));
    view->place(CheckBox91, 0, 0, byHalf, 2);
    view->place(ButtonCopyBmp, 1, 0, {}, 2);
    view->place(ButtonSaveBmp, 2, 0, {}, 2);

    GridPanel *overall = group(grid, 2, QStringLiteral("全般"), QStringLiteral("OverAll"), 2, 3);
    // Its handler runs at the end of the constructor and again in ApplySettings, so the state
    // given here already counts before any file is read.
    CheckBox93 = withHand(new CheckBox(QStringLiteral("Show Item Hint"), false), QStringLiteral("Show ItemHint"));
    ButtonVanish = button(QStringLiteral("時計だけ表示"), QStringLiteral("Show Clock Only"));
    ButtonReset = button(QStringLiteral("設定を初期化"), QStringLiteral("Reset All"));
    overall->place(CheckBox93, 0, 0, byHalf, 2);
    overall->place(ButtonVanish, 1, 0, {}, 2);
    overall->place(ButtonReset, 2, 0, {}, 2);
}

void TWendimoreForm::buildHelpPage()
{
    auto *grid = new GridPanel(TabSheetHelp, 2, 3);
    // The buttons lie directly on the page without group boxes, so the grid itself provides the
    // margin at the edges. Five buttons fill six cells, which leaves row 2, column 1 empty.
    grid->setContentsMargins(3, 3, 3, 3);
    ButtonHelp = button(QStringLiteral("ヘルプ"), QStringLiteral("Show Help"));
    ButtonDonation = button(QStringLiteral("開発支援"), QStringLiteral("Donation"));
    ButtonAbout = button(QStringLiteral("バージョン情報"), QStringLiteral("About"));
    ButtonHomeSite = button(QStringLiteral("ホームサイト"), QStringLiteral("HomePage"));
    ButtonProperties = button(QStringLiteral("プロパティ表示"), QStringLiteral("Properties"));
    grid->place(ButtonHelp, 0, 0);
    grid->place(ButtonDonation, 0, 1);
    grid->place(ButtonAbout, 1, 0);
    grid->place(ButtonHomeSite, 1, 1);
    grid->place(ButtonProperties, 2, 0);
}

} // namespace wendimore
