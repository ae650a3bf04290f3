#include "settings_window/settings_window.h"

#include "clock/clock_window.h"
#include "settings/clock_settings.h"
#include "settings/settings_bindings.h"
#include "platform/random.h"
#include "ui/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace wendimore {

namespace {

constexpr int kInset = 3;

QFont windowFont()
{
    QFont font(QStringLiteral("Meiryo UI"));
    font.setFamilies({QStringLiteral("Meiryo UI"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans")});
    font.setPixelSize(11);
    return font;
}

// A borderless grid of equal columns and rows; each control fills its cell inset by 3 pixels.
QGridLayout *equalGrid(QWidget *owner, int columns, int rows, int margin = 0)
{
    auto *grid = new QGridLayout(owner);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(0);
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    for (int r = 0; r < rows; ++r)
        grid->setRowStretch(r, 1);
    return grid;
}

// Puts a control into a grid cell with its insets (left inset wider for some controls).
void place(QGridLayout *grid, QWidget *control, int row, int column, int leftInset = kInset,
           int topInset = kInset, int columnSpan = 1)
{
    auto *cell = new QWidget;
    auto *box = new QVBoxLayout(cell);
    box->setContentsMargins(leftInset, topInset, kInset, kInset);
    control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    box->addWidget(control);
    grid->addWidget(cell, row, column, 1, columnSpan);
}

void placeCentred(QGridLayout *grid, QWidget *control, int row, int column)
{
    grid->addWidget(control, row, column, Qt::AlignCenter);
}

QGroupBox *group(QGridLayout *pageGrid, int column, const QString &caption, const QString &hint)
{
    auto *box = new QGroupBox(caption);
    box->setToolTip(hint);
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    layout->addWidget(box);
    pageGrid->addWidget(cell, 0, column);
    return box;
}

QLabel *label(const QString &caption, const QString &hint)
{
    auto *l = new QLabel(caption);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(hint);
    return l;
}

SpinEdit *spin(int minValue, int maxValue, int value, const QString &hint)
{
    auto *s = new SpinEdit(minValue, maxValue, value);
    s->setToolTip(hint);
    return s;
}

template <class C>
C *withHand(C *control, const QString &hint)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(hint);
    return control;
}

Panel *colourPanel()
{
    return withHand(new Panel, QStringLiteral("Select Color"));
}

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

QWidget *page(const QString &hint)
{
    auto *p = new QWidget;
    p->setToolTip(hint);
    return p;
}

} // namespace

TWendimoreForm::TWendimoreForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WendimoreForm"));
    setFont(windowFont());
    setAttribute(Qt::WA_QuitOnClose, true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PageControl1 = new PageControl(this);
    TabSheetFile = page(QStringLiteral("File"));
    TabSheetSettings = page(QString());
    TabSheetHelp = page(QString());
    PageControl1->addPage(TabSheetFile, QStringLiteral("ファイル"));
    PageControl1->addPage(TabSheetSettings, QStringLiteral("設定"));
    PageControl1->addPage(TabSheetHelp, QStringLiteral("ヘルプ"));

    PageControl2 = new PageControl(TabSheetSettings);
    auto *settingsLayout = new QVBoxLayout(TabSheetSettings);
    settingsLayout->setContentsMargins(6, 3, 6, 3);
    settingsLayout->addWidget(PageControl2);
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
    PageControl2->setActivePageIndex(3);
    // A page control on a hidden page takes its new size only when it shows; the tabs follow then.
    PageControl1->installEventFilter(this);
    PageControl2->installEventFilter(this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(19);
    StatusBar1->setFont(windowFont());
    StatusBar1->setMouseTracking(true);
    StatusBar1->installEventFilter(this);
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setAlignment(Qt::AlignCenter);
    StatusPanel->setMouseTracking(true);
    StatusPanel->installEventFilter(this);
    StatusBar1->addWidget(StatusPanel, 1);

    layout->addWidget(PageControl1, 1);
    layout->addWidget(StatusBar1);

    Timer1 = new Timer(1000, true, this);
    Timer2 = new Timer(1000, false, this);
    Timer3 = new Timer(1000, false, this);

    resize(480, 219);
    wireHandlers();
    bindSettings();
    // The hint switch follows its check box from the start, also when no settings get applied.
    CheckBox93Click();
}

TWendimoreForm::~TWendimoreForm() = default;

bool TWendimoreForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == StatusBar1 || watched == StatusPanel) && event->type() == QEvent::MouseMove)
        StatusBar1MouseMove();
    if ((watched == PageControl1 || watched == PageControl2) && event->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(watched, event);
}

void TWendimoreForm::buildFilePage()
{
    auto *grid = equalGrid(TabSheetFile, 3, 1);

    auto *data = equalGrid(group(grid, 0, QStringLiteral("データ"), QStringLiteral("Data")), 1, 3);
    ButtonLoad = button(QStringLiteral("読込み"), QStringLiteral("Load Data"));
    ButtonSave = button(QStringLiteral("名前を付けて保存"), QStringLiteral("Save Data"));
    ButtonSetSample = button(QStringLiteral("設定サンプルを導入"), QStringLiteral("Install Samples"), false);
    place(data, ButtonLoad, 0, 0);
    place(data, ButtonSave, 1, 0);
    place(data, ButtonSetSample, 2, 0);

    auto *shortcuts = equalGrid(group(grid, 1, QStringLiteral("起動ショートカット"), QStringLiteral("ShortCut")), 1, 3);
    ButtonScDeskTop = button(QStringLiteral("デスクトップに登録"), QStringLiteral("To DeskTop"));
    ButtonScStartMenu = button(QStringLiteral("スタートメニューに登録"), QStringLiteral("To StartMenu"));
    ButtonScStartUp = button(QStringLiteral("スタートアップに登録"), QStringLiteral("To StartUp"));
    place(shortcuts, ButtonScDeskTop, 0, 0);
    place(shortcuts, ButtonScStartMenu, 1, 0);
    place(shortcuts, ButtonScStartUp, 2, 0);

    auto *system = equalGrid(group(grid, 2, QStringLiteral("システム"), QStringLiteral("System")), 1, 3);
    ButtonDateTime = button(QStringLiteral("日付と時刻の設定"), QStringLiteral("Set Date Time"));
    ButtonDateTimeCpl = button(QStringLiteral("コントロールパネルで設定"), QStringLiteral("By ControlPanel"));
    place(system, ButtonDateTime, 0, 0);
    place(system, ButtonDateTimeCpl, 1, 0);
}

void TWendimoreForm::buildHandPage()
{
    auto *grid = equalGrid(TabSheetHand, 3, 1);
    struct HandGroup {
        const char *caption, *hint;
        bool reverse;
        CheckBox *&check;
        QLabel *&lengthLabel, *&widthLabel;
        SpinEdit *&length, *&width;
        Panel *&rgb, *&colour;
    };
    HandGroup hands[] = {
        {"秒針", "Second Hand", true, CheckBox1, Label11, Label12, SpinEdit11, SpinEdit12, Panel13, Panel1},
        {"分針（長針）", "Minute Hand", false, CheckBox2, Label21, Label22, SpinEdit21, SpinEdit22, Panel23, Panel2},
        {"時針（短針）", "Hour Hand", false, CheckBox3, Label31, Label32, SpinEdit31, SpinEdit32, Panel33, Panel3},
    };
    int column = 0;
    for (HandGroup &h : hands) {
        auto *inner = equalGrid(group(grid, column++, QString::fromUtf8(h.caption), QString::fromUtf8(h.hint)), 2, 4);
        h.check = withHand(new CheckBox(QStringLiteral("戻る"), h.reverse), QStringLiteral("Reverse"));
        h.lengthLabel = label(QStringLiteral("長さ(%)"), QStringLiteral("Length"));
        h.widthLabel = label(QStringLiteral("太さ(%)"), QStringLiteral("Width"));
        h.length = spin(1, 99, 10, QStringLiteral("%"));
        h.width = spin(1, 99, 10, QStringLiteral("%"));
        h.rgb = rgbPanel(62, 22);
        h.colour = colourPanel();
        place(inner, h.check, 0, 0, 15);
        place(inner, h.lengthLabel, 1, 0, 0, 0);
        place(inner, h.length, 1, 1);
        place(inner, h.widthLabel, 2, 0, 0, 0);
        place(inner, h.width, 2, 1);
        placeCentred(inner, h.rgb, 3, 0);
        place(inner, h.colour, 3, 1);
    }
}

void TWendimoreForm::buildFramePage()
{
    auto *grid = equalGrid(TabSheetFrame, 3, 1);

    auto *dial = equalGrid(group(grid, 0, QStringLiteral("目盛"), QStringLiteral("Dial")), 2, 4);
    CheckBox4 = withHand(new CheckBox(QStringLiteral("表示"), true), QStringLiteral("Show"));
    CheckBox41 = withHand(new CheckBox(QStringLiteral("外寄せ"), false), QStringLiteral("Expand"));
    Label41 = label(QStringLiteral("長さ(%)"), QStringLiteral("Length"));
    Label42 = label(QStringLiteral("太さ(%)"), QStringLiteral("Width"));
    SpinEdit41 = spin(1, 99, 10, QStringLiteral("%"));
    SpinEdit42 = spin(1, 99, 10, QStringLiteral("%"));
    Panel43 = rgbPanel(62, 22);
    Panel4 = colourPanel();
    place(dial, CheckBox4, 0, 0, 15);
    place(dial, CheckBox41, 0, 1);
    place(dial, Label41, 1, 0, 0, 0);
    place(dial, SpinEdit41, 1, 1);
    place(dial, Label42, 2, 0, 0, 0);
    place(dial, SpinEdit42, 2, 1);
    placeCentred(dial, Panel43, 3, 0);
    place(dial, Panel4, 3, 1);

    auto *frame = equalGrid(group(grid, 1, QStringLiteral("内枠"), QStringLiteral("Frame")), 2, 4);
    CheckBox5 = withHand(new CheckBox(QStringLiteral("表示"), true), QStringLiteral("Show"));
    // The three shapes share one parent so that they form one set.
    auto *shapes = new QWidget;
    RadioButton51 = withHand(new RadioButton(QStringLiteral("四角"), true, shapes), QStringLiteral("Rectangle"));
    RadioButton52 = withHand(new RadioButton(QStringLiteral("丸"), false, shapes), QStringLiteral("Circle"));
    RadioButton53 = withHand(new RadioButton(QStringLiteral("楕円"), false, shapes), QStringLiteral("Ellipse"));
    // Added directly (not in inset cells) so that the three stay siblings.
    auto *shapeGrid = equalGrid(shapes, 2, 2);
    shapeGrid->setContentsMargins(15, kInset, kInset, kInset);
    shapeGrid->setHorizontalSpacing(15 + kInset);
    shapeGrid->addWidget(RadioButton51, 0, 1);
    shapeGrid->addWidget(RadioButton52, 1, 0);
    shapeGrid->addWidget(RadioButton53, 1, 1);
    Label51 = label(QStringLiteral("幅(%)"), QStringLiteral("Width"));
    SpinEdit52 = spin(1, 99, 10, QStringLiteral("%"));
    Panel53 = rgbPanel(62, 22);
    Panel5 = colourPanel();
    place(frame, CheckBox5, 0, 0, 15);
    frame->addWidget(shapes, 0, 0, 2, 2);
    shapes->lower();
    place(frame, Label51, 2, 0, 0, 0);
    place(frame, SpinEdit52, 2, 1);
    placeCentred(frame, Panel53, 3, 0);
    place(frame, Panel5, 3, 1);

    auto *size = equalGrid(group(grid, 2, QStringLiteral("外枠"), QStringLiteral("Form Size")), 2, 4);
    CheckBox92 = withHand(new CheckBox(QStringLiteral("正方形"), true), QStringLiteral("Square"));
    Label91 = label(QStringLiteral("幅"), QStringLiteral("Form Size"));
    Label92 = label(QStringLiteral("高さ"), QStringLiteral("Form Size"));
    SpinEdit91 = spin(1, 2000, 200, QStringLiteral("Pixel"));
    SpinEdit92 = spin(1, 2000, 200, QStringLiteral("Pixel"));
    SpinEdit92->setEnabled(false);
    place(size, CheckBox92, 0, 0, 15, kInset, 2);
    place(size, Label91, 1, 0);
    place(size, SpinEdit91, 1, 1);
    place(size, Label92, 2, 0);
    place(size, SpinEdit92, 2, 1);
}

void TWendimoreForm::buildGroundPage()
{
    auto *grid = equalGrid(TabSheetGround, 2, 1);
    auto *colourBox = group(grid, 0, QStringLiteral("背景色"), QStringLiteral("BackBoard"));
    auto *inner = equalGrid(colourBox, 2, 4);
    RadioButton72 = withHand(new RadioButton(QStringLiteral("背景透過"), false, colourBox), QStringLiteral("Transparent"));
    RadioButton73 = withHand(new RadioButton(QStringLiteral("色設定"), true, colourBox), QStringLiteral("Color"));
    Panel73 = rgbPanel(78, 20);
    Panel7 = colourPanel();
    CheckBox71 = withHand(new CheckBox(QStringLiteral("ランダム（分）"), false), QStringLiteral("Random"));
    SpinEdit71 = spin(1, 60, 10, QStringLiteral("Minute"));
    SpinEdit71->setEnabled(false);
    // The two mode buttons sit directly in the group box, which makes them one set.
    inner->addWidget(RadioButton72, 0, 0);
    inner->addWidget(RadioButton73, 1, 0);
    placeCentred(inner, Panel73, 2, 0);
    place(inner, Panel7, 2, 1);
    place(inner, CheckBox71, 3, 0, 15);
    place(inner, SpinEdit71, 3, 1, kInset, 0);

    RadioGroup8 = new RadioGroup(QStringLiteral("パターン"),
                                 {QStringLiteral("プレーン"), QStringLiteral("クリア"), QStringLiteral("横ストライプ"),
                                  QStringLiteral("縦ストライプ"), QStringLiteral("右下り斜線"), QStringLiteral("右上り斜線"),
                                  QStringLiteral("メッシュ"), QStringLiteral("斜めメッシュ")},
                                 2, 0);
    RadioGroup8->setToolTip(QStringLiteral("Pattern"));
    auto *cell = new QWidget;
    auto *cellLayout = new QVBoxLayout(cell);
    cellLayout->setContentsMargins(kInset, kInset, kInset, kInset);
    cellLayout->addWidget(RadioGroup8);
    grid->addWidget(cell, 0, 1);
}

void TWendimoreForm::buildWholePage()
{
    auto *grid = equalGrid(TabSheetWhole, 3, 1);

    auto *translucent = equalGrid(group(grid, 0, QStringLiteral("半透明"), QStringLiteral("Translucent")), 2, 3);
    CheckBox62 = withHand(new CheckBox(QStringLiteral("濃度(%)"), false), QStringLiteral("Density"));
    SpinEdit62 = spin(1, 99, 50, QStringLiteral("%"));
    CheckBox63 = withHand(new CheckBox(QStringLiteral("連続増減"), false), QStringLiteral("Gradual "));
    CheckBox63->setEnabled(false);
    place(translucent, CheckBox62, 0, 0);
    place(translucent, SpinEdit62, 0, 1);
    place(translucent, CheckBox63, 1, 0, kInset, kInset, 2);

    auto *view = equalGrid(group(grid, 1, QStringLiteral("表示"), QStringLiteral("View")), 2, 3);
    CheckBox91 = withHand(new CheckBox(QStringLiteral("常に最前面に表示"), false), QStringLiteral("Stay OnTop"));
    ButtonCopyBmp = button(QStringLiteral("画像をコピー"), QStringLiteral("Copy Picture BMP"));
    ButtonSaveBmp = button(QStringLiteral("画像を保存"), QStringLiteral("Save Picture BMP..."));
    place(view, CheckBox91, 0, 0, 6, kInset, 2);
    place(view, ButtonCopyBmp, 1, 0, kInset, kInset, 2);
    place(view, ButtonSaveBmp, 2, 0, kInset, kInset, 2);

    auto *overall = equalGrid(group(grid, 2, QStringLiteral("全般"), QStringLiteral("OverAll")), 2, 3);
    CheckBox93 = withHand(new CheckBox(QStringLiteral("Show Item Hint"), false), QStringLiteral("Show ItemHint"));
    ButtonVanish = button(QStringLiteral("時計だけ表示"), QStringLiteral("Show Clock Only"));
    ButtonReset = button(QStringLiteral("設定を初期化"), QStringLiteral("Reset All"));
    place(overall, CheckBox93, 0, 0, 6, kInset, 2);
    place(overall, ButtonVanish, 1, 0, kInset, kInset, 2);
    place(overall, ButtonReset, 2, 0, kInset, kInset, 2);
}

void TWendimoreForm::buildHelpPage()
{
    auto *grid = equalGrid(TabSheetHelp, 2, 3, kInset);
    ButtonHelp = button(QStringLiteral("ヘルプ"), QStringLiteral("Show Help"));
    ButtonDonation = button(QStringLiteral("開発支援"), QStringLiteral("Donation"));
    ButtonAbout = button(QStringLiteral("バージョン情報"), QStringLiteral("About"));
    ButtonHomeSite = button(QStringLiteral("ホームサイト"), QStringLiteral("HomePage"));
    ButtonProperties = button(QStringLiteral("プロパティ表示"), QStringLiteral("Properties"));
    place(grid, ButtonHelp, 0, 0);
    place(grid, ButtonDonation, 0, 1);
    place(grid, ButtonAbout, 1, 0);
    place(grid, ButtonHomeSite, 1, 1);
    place(grid, ButtonProperties, 2, 0);
}

} // namespace wendimore
