// SPDX-License-Identifier: MIT
// The settings window: its layout before any load, and what each control does to the clock.
#include "tests/support/app_fixture.h"
#include "tests/widgets/widget_events.h"

#include "base/date_texts.h"
#include "platform/user_locale.h"
#include "settings/clock_settings.h"
#include "ui/controls_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QWindow>
#include <set>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

QString captionOf(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *panel = qobject_cast<Panel *>(w))
        return panel->caption();
    if (auto *status = dynamic_cast<StatusText *>(w))
        return status->text();
    return QString();
}

// ---- Layout, before any load ------------------------------------------------------------------

class SettingsLayout : public ::testing::Test {
protected:
    TWendimoreForm form; // built, FormCreate not run
};

TEST_F(SettingsLayout, EveryControlHasItsCaptionHintAndEnabledState)
{
    TWendimoreForm &f = form;
    struct Row {
        const char *name;
        QWidget *control;
        const char *caption;
        const char *hint;
        bool enabled = true;
    };
    const Row rows[] = {
        {"ButtonLoad", f.ButtonLoad, "読込み", "Load Data"},
        {"ButtonSave", f.ButtonSave, "名前を付けて保存", "Save Data"},
        {"ButtonSetSample", f.ButtonSetSample, "設定サンプルを導入", "Install Samples"},
        {"ButtonScDeskTop", f.ButtonScDeskTop, "デスクトップに登録", "To DeskTop"},
        {"ButtonScStartMenu", f.ButtonScStartMenu, "スタートメニューに登録", "To StartMenu"},
        {"ButtonScStartUp", f.ButtonScStartUp, "スタートアップに登録", "To StartUp"},
        {"ButtonDateTime", f.ButtonDateTime, "日付と時刻の設定", "Set Date Time"},
        {"ButtonDateTimeCpl", f.ButtonDateTimeCpl, "コントロールパネルで設定", "By ControlPanel"},
        {"CheckBox1", f.CheckBox1, "戻る", "Reverse"},
        {"CheckBox2", f.CheckBox2, "戻る", "Reverse"},
        {"CheckBox3", f.CheckBox3, "戻る", "Reverse"},
        {"Label11", f.Label11, "長さ(%)", "Length"},
        {"Label12", f.Label12, "太さ(%)", "Width"},
        {"Label21", f.Label21, "長さ(%)", "Length"},
        {"Label22", f.Label22, "太さ(%)", "Width"},
        {"Label31", f.Label31, "長さ(%)", "Length"},
        {"Label32", f.Label32, "太さ(%)", "Width"},
        {"SpinEdit11", f.SpinEdit11, "", "%"},
        {"SpinEdit12", f.SpinEdit12, "", "%"},
        {"SpinEdit21", f.SpinEdit21, "", "%"},
        {"SpinEdit22", f.SpinEdit22, "", "%"},
        {"SpinEdit31", f.SpinEdit31, "", "%"},
        {"SpinEdit32", f.SpinEdit32, "", "%"},
        {"Panel1", f.Panel1, "", "Select Color"},
        {"Panel2", f.Panel2, "", "Select Color"},
        {"Panel3", f.Panel3, "", "Select Color"},
        {"Panel13", f.Panel13, "", "RGB"},
        {"Panel23", f.Panel23, "", "RGB"},
        {"Panel33", f.Panel33, "", "RGB"},
        {"CheckBox4", f.CheckBox4, "表示", "Show"},
        {"CheckBox41", f.CheckBox41, "外寄せ", "Expand"},
        {"Label41", f.Label41, "長さ(%)", "Length"},
        {"Label42", f.Label42, "太さ(%)", "Width"},
        {"SpinEdit41", f.SpinEdit41, "", "%"},
        {"SpinEdit42", f.SpinEdit42, "", "%"},
        {"Panel4", f.Panel4, "", "Select Color"},
        {"Panel43", f.Panel43, "", "RGB"},
        {"CheckBox5", f.CheckBox5, "表示", "Show"},
        {"RadioButton51", f.RadioButton51, "四角", "Rectangle"},
        {"RadioButton52", f.RadioButton52, "丸", "Circle"},
        {"RadioButton53", f.RadioButton53, "楕円", "Ellipse"},
        {"Label51", f.Label51, "幅(%)", "Width"},
        {"SpinEdit52", f.SpinEdit52, "", "%"},
        {"Panel5", f.Panel5, "", "Select Color"},
        {"Panel53", f.Panel53, "", "RGB"},
        {"CheckBox92", f.CheckBox92, "正方形", "Square"},
        {"Label91", f.Label91, "幅", "Form Size"},
        {"Label92", f.Label92, "高さ", "Form Size"},
        {"SpinEdit91", f.SpinEdit91, "", "Pixel"},
        {"SpinEdit92", f.SpinEdit92, "", "Pixel", false},
        {"RadioButton72", f.RadioButton72, "背景透過", "Transparent"},
        {"RadioButton73", f.RadioButton73, "色設定", "Color"},
        {"Panel73", f.Panel73, "", "RGB"},
        {"Panel7", f.Panel7, "", "Select Color"},
        {"CheckBox71", f.CheckBox71, "ランダム（分）", "Random"},
        {"SpinEdit71", f.SpinEdit71, "", "Minute", false},
        {"RadioGroup8", f.RadioGroup8, "", "Pattern"},
        {"CheckBox62", f.CheckBox62, "濃度(%)", "Density"},
        {"SpinEdit62", f.SpinEdit62, "", "%"},
        {"CheckBox63", f.CheckBox63, "連続増減", "Gradual ", false},
        {"CheckBox91", f.CheckBox91, "常に最前面に表示", "Stay OnTop"},
        {"ButtonCopyBmp", f.ButtonCopyBmp, "画像をコピー", "Copy Picture BMP"},
        {"ButtonSaveBmp", f.ButtonSaveBmp, "画像を保存", "Save Picture BMP..."},
        {"CheckBox93", f.CheckBox93, "Show Item Hint", "Show ItemHint"},
        {"ButtonVanish", f.ButtonVanish, "時計だけ表示", "Show Clock Only"},
        {"ButtonReset", f.ButtonReset, "設定を初期化", "Reset All"},
        {"ButtonHelp", f.ButtonHelp, "ヘルプ", "Show Help"},
        {"ButtonDonation", f.ButtonDonation, "開発支援", "Donation"},
        {"ButtonAbout", f.ButtonAbout, "バージョン情報", "About"},
        {"ButtonHomeSite", f.ButtonHomeSite, "ホームサイト", "HomePage"},
        {"ButtonProperties", f.ButtonProperties, "プロパティ表示", "Properties"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.control, nullptr);
        EXPECT_EQ(captionOf(r.control), QString::fromUtf8(r.caption));
        EXPECT_EQ(r.control->toolTip(), QString::fromUtf8(r.hint));
        EXPECT_EQ(r.control->isEnabled(), r.enabled);
    }
}

TEST_F(SettingsLayout, GroupBoxesHaveTheirCaptionsAndHints)
{
    const std::pair<const char *, const char *> expected[] = {
        {"データ", "Data"},
        {"起動ショートカット", "ShortCut"},
        {"システム", "System"},
        {"秒針", "Second Hand"},
        {"分針（長針）", "Minute Hand"},
        {"時針（短針）", "Hour Hand"},
        {"目盛", "Dial"},
        {"内枠", "Frame"},
        {"外枠", "Form Size"},
        {"背景色", "BackBoard"},
        {"パターン", "Pattern"},
        {"半透明", "Translucent"},
        {"表示", "View"},
        {"全般", "OverAll"},
    };
    std::multiset<std::pair<QString, QString>> found;
    for (QGroupBox *box : form.findChildren<QGroupBox *>())
        found.emplace(box->title(), box->toolTip());
    std::multiset<std::pair<QString, QString>> wanted;
    for (const auto &[title, hint] : expected)
        wanted.emplace(QString::fromUtf8(title), QString::fromUtf8(hint));
    EXPECT_EQ(found, wanted);
}

TEST_F(SettingsLayout, PagesHaveTheirTabCaptionsAndHints)
{
    struct {
        PageControl *pages;
        int index;
        QWidget *page;
        const char *tab;
        const char *hint;
    } const rows[] = {
        {form.PageControl1, 0, form.TabSheetFile, "ファイル", "File"},
        {form.PageControl1, 1, form.TabSheetSettings, "設定", ""},
        {form.PageControl1, 2, form.TabSheetHelp, "ヘルプ", ""},
        {form.PageControl2, 0, form.TabSheetHand, "針", "Hand"},
        {form.PageControl2, 1, form.TabSheetFrame, "周囲", "Frame"},
        {form.PageControl2, 2, form.TabSheetGround, "背景", "BackBoard"},
        {form.PageControl2, 3, form.TabSheetWhole, "全体", "OverAll"},
    };
    EXPECT_EQ(form.PageControl1->pageCount(), 3);
    EXPECT_EQ(form.PageControl2->pageCount(), 4);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.tab);
        EXPECT_EQ(r.pages->tabBar()->tabText(r.index), QString::fromUtf8(r.tab));
        EXPECT_EQ(r.page->toolTip(), QString::fromUtf8(r.hint));
        EXPECT_TRUE(r.pages->isAncestorOf(r.page));
    }
    EXPECT_TRUE(form.TabSheetSettings->isAncestorOf(form.PageControl2));
    EXPECT_EQ(form.PageControl2->activePageIndex(), 3) << "全体 is active at design";
}

TEST_F(SettingsLayout, SpinFieldsHaveTheirRangesAndDesignValues)
{
    struct {
        const char *name;
        SpinEdit *field;
        int min, max, value;
    } const rows[] = {
        {"SpinEdit11", form.SpinEdit11, 1, 99, 10},    {"SpinEdit12", form.SpinEdit12, 1, 99, 10},
        {"SpinEdit21", form.SpinEdit21, 1, 99, 10},    {"SpinEdit22", form.SpinEdit22, 1, 99, 10},
        {"SpinEdit31", form.SpinEdit31, 1, 99, 10},    {"SpinEdit32", form.SpinEdit32, 1, 99, 10},
        {"SpinEdit41", form.SpinEdit41, 1, 99, 10},    {"SpinEdit42", form.SpinEdit42, 1, 99, 10},
        {"SpinEdit52", form.SpinEdit52, 1, 99, 10},    {"SpinEdit91", form.SpinEdit91, 1, 2000, 200},
        {"SpinEdit92", form.SpinEdit92, 1, 2000, 200}, {"SpinEdit71", form.SpinEdit71, 1, 60, 10},
        {"SpinEdit62", form.SpinEdit62, 1, 99, 50},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.field->minValue(), r.min);
        EXPECT_EQ(r.field->maxValue(), r.max);
        EXPECT_EQ(r.field->value(), r.value);
    }
}

TEST_F(SettingsLayout, ChoicesHaveTheirDesignStates)
{
    struct {
        const char *name;
        QAbstractButton *button;
        bool checked;
    } const rows[] = {
        {"CheckBox1", form.CheckBox1, true},          {"CheckBox2", form.CheckBox2, false},
        {"CheckBox3", form.CheckBox3, false},         {"CheckBox4", form.CheckBox4, true},
        {"CheckBox41", form.CheckBox41, false},       {"CheckBox5", form.CheckBox5, true},
        {"RadioButton51", form.RadioButton51, true},  {"RadioButton52", form.RadioButton52, false},
        {"RadioButton53", form.RadioButton53, false}, {"CheckBox92", form.CheckBox92, true},
        {"RadioButton72", form.RadioButton72, false}, {"RadioButton73", form.RadioButton73, true},
        {"CheckBox71", form.CheckBox71, false},       {"CheckBox62", form.CheckBox62, false},
        {"CheckBox63", form.CheckBox63, false},       {"CheckBox91", form.CheckBox91, false},
        {"CheckBox93", form.CheckBox93, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.button->isChecked(), r.checked);
    }
    EXPECT_EQ(form.RadioGroup8->itemIndex(), 0);
}

TEST_F(SettingsLayout, PatternItemsFillTwoColumnsTopToBottom)
{
    const char *items[] = {"プレーン",   "クリア",     "横ストライプ", "縦ストライプ",
                           "右下り斜線", "右上り斜線", "メッシュ",     "斜めメッシュ"};
    RadioGroup *group = form.RadioGroup8;
    ASSERT_EQ(group->count(), 8);
    auto *grid = qobject_cast<QGridLayout *>(group->layout());
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(group->item(i)->text(), QString::fromUtf8(items[i]));
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(group->item(i)), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, i % 4);
        EXPECT_EQ(column, i / 4);
    }
}

TEST_F(SettingsLayout, HandCursorOverButtonsChoicesAndPanelsArrowElsewhere)
{
    std::set<QWidget *> patternItems;
    for (int i = 0; i < form.RadioGroup8->count(); ++i)
        patternItems.insert(form.RadioGroup8->item(i));

    int hands = 0;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (patternItems.count(w))
            continue; // the group's own items follow the group
        SCOPED_TRACE(w->metaObject()->className() + (" " + captionOf(w).toStdString()) + " "
                     + w->toolTip().toStdString());
        const bool hand = (qobject_cast<Button *>(w) && w != form.ButtonSetSample) || qobject_cast<CheckBox *>(w)
            || qobject_cast<RadioButton *>(w) || qobject_cast<Panel *>(w);
        if (hand) {
            ++hands;
            EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
        } else if (qobject_cast<QLabel *>(w) || qobject_cast<SpinEdit *>(w) || qobject_cast<QGroupBox *>(w)
                   || qobject_cast<QTabBar *>(w) || qobject_cast<QStatusBar *>(w) || w == form.ButtonSetSample) {
            EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
        }
    }
    // 16 buttons, 12 check boxes, 5 radio buttons, 12 panels.
    EXPECT_EQ(hands, 16 + 12 + 5 + 12);
}

// Makes the pages that hold `w` the active ones.
void bringIntoView(TWendimoreForm &s, QWidget *w)
{
    const std::pair<PageControl *, std::vector<QWidget *>> levels[] = {
        {s.PageControl1, {s.TabSheetFile, s.TabSheetSettings, s.TabSheetHelp}},
        {s.PageControl2, {s.TabSheetHand, s.TabSheetFrame, s.TabSheetGround, s.TabSheetWhole}},
    };
    for (const auto &[pages, sheets] : levels)
        for (int i = 0; i < int(sheets.size()); ++i)
            if (sheets[size_t(i)]->isAncestorOf(w))
                pages->setActivePageIndex(i);
}

TEST_F(SettingsLayout, EveryControlSitsInItsCellAtTheDesignSize)
{
    TWendimoreForm &f = form;
    constexpr Insets cell{3, 3, 3, 3}, none{0, 0, 0, 0}, in15{15, 3, 3, 3}, in6{6, 3, 3, 3};
    struct Row {
        const char *name;
        QWidget *control;
        int columns, rows; // of the grid that holds it
        int row, column;
        Insets insets = {3, 3, 3, 3};
        int span = 1;
        QSize ownSize = {}; // kept, centred in what the insets leave
    };
    const QSize rgb(62, 22);
    const Row rows[] = {
        {"PageControl2", f.PageControl2, 1, 1, 0, 0, {6, 3, 6, 3}},
        {"GroupBox8", f.ButtonLoad->parentWidget(), 3, 1, 0, 0},
        {"GroupBox11", f.ButtonScDeskTop->parentWidget(), 3, 1, 0, 1},
        {"GroupBox12", f.ButtonDateTime->parentWidget(), 3, 1, 0, 2},
        {"ButtonLoad", f.ButtonLoad, 1, 3, 0, 0},
        {"ButtonSave", f.ButtonSave, 1, 3, 1, 0},
        {"ButtonSetSample", f.ButtonSetSample, 1, 3, 2, 0},
        {"ButtonScDeskTop", f.ButtonScDeskTop, 1, 3, 0, 0},
        {"ButtonScStartMenu", f.ButtonScStartMenu, 1, 3, 1, 0},
        {"ButtonScStartUp", f.ButtonScStartUp, 1, 3, 2, 0},
        {"ButtonDateTime", f.ButtonDateTime, 1, 3, 0, 0},
        {"ButtonDateTimeCpl", f.ButtonDateTimeCpl, 1, 3, 1, 0},

        {"GroupBox1", f.CheckBox1->parentWidget(), 3, 1, 0, 0},
        {"GroupBox3", f.CheckBox3->parentWidget(), 3, 1, 0, 2},
        {"CheckBox1", f.CheckBox1, 2, 4, 0, 0, in15},
        {"Label11", f.Label11, 2, 4, 1, 0, none},
        {"SpinEdit11", f.SpinEdit11, 2, 4, 1, 1},
        {"Label12", f.Label12, 2, 4, 2, 0, none},
        {"SpinEdit12", f.SpinEdit12, 2, 4, 2, 1},
        {"Panel13", f.Panel13, 2, 4, 3, 0, cell, 1, rgb},
        {"Panel1", f.Panel1, 2, 4, 3, 1},
        {"CheckBox2", f.CheckBox2, 2, 4, 0, 0, in15},
        {"Label21", f.Label21, 2, 4, 1, 0, none},
        {"Label22", f.Label22, 2, 4, 2, 0, none},
        {"Panel23", f.Panel23, 2, 4, 3, 0, cell, 1, rgb},
        {"CheckBox3", f.CheckBox3, 2, 4, 0, 0, in15},
        {"Label31", f.Label31, 2, 4, 1, 0, none},
        {"SpinEdit31", f.SpinEdit31, 2, 4, 1, 1},
        {"Label32", f.Label32, 2, 4, 2, 0, none},
        {"SpinEdit32", f.SpinEdit32, 2, 4, 2, 1},
        {"Panel33", f.Panel33, 2, 4, 3, 0, cell, 1, rgb},
        {"Panel3", f.Panel3, 2, 4, 3, 1},

        {"GroupBox4", f.CheckBox4->parentWidget(), 3, 1, 0, 0},
        {"GroupBox5", f.CheckBox5->parentWidget(), 3, 1, 0, 1},
        {"GroupBox13", f.CheckBox92->parentWidget(), 3, 1, 0, 2},
        {"CheckBox4", f.CheckBox4, 2, 4, 0, 0, in15},
        {"CheckBox41", f.CheckBox41, 2, 4, 0, 1},
        {"Label41", f.Label41, 2, 4, 1, 0, none},
        {"SpinEdit41", f.SpinEdit41, 2, 4, 1, 1},
        {"Label42", f.Label42, 2, 4, 2, 0, none},
        {"SpinEdit42", f.SpinEdit42, 2, 4, 2, 1},
        {"Panel43", f.Panel43, 2, 4, 3, 0, cell, 1, rgb},
        {"Panel4", f.Panel4, 2, 4, 3, 1},
        {"CheckBox5", f.CheckBox5, 2, 4, 0, 0, in15},
        {"RadioButton51", f.RadioButton51, 2, 4, 0, 1, in15},
        {"RadioButton52", f.RadioButton52, 2, 4, 1, 0, in15},
        {"RadioButton53", f.RadioButton53, 2, 4, 1, 1, in15},
        {"Label51", f.Label51, 2, 4, 2, 0, none},
        {"SpinEdit52", f.SpinEdit52, 2, 4, 2, 1},
        {"Panel53", f.Panel53, 2, 4, 3, 0, cell, 1, rgb},
        {"Panel5", f.Panel5, 2, 4, 3, 1},
        {"CheckBox92", f.CheckBox92, 2, 4, 0, 0, in15, 2},
        {"Label91", f.Label91, 2, 4, 1, 0},
        {"SpinEdit91", f.SpinEdit91, 2, 4, 1, 1},
        {"Label92", f.Label92, 2, 4, 2, 0},
        {"SpinEdit92", f.SpinEdit92, 2, 4, 2, 1},

        {"GroupBox7", f.RadioButton72->parentWidget(), 2, 1, 0, 0},
        {"RadioGroup8", f.RadioGroup8, 2, 1, 0, 1},
        {"RadioButton72", f.RadioButton72, 2, 4, 0, 0},
        {"RadioButton73", f.RadioButton73, 2, 4, 1, 0},
        {"Panel73", f.Panel73, 2, 4, 2, 0, in15, 1, QSize(78, 20)},
        {"Panel7", f.Panel7, 2, 4, 2, 1},
        {"CheckBox71", f.CheckBox71, 2, 4, 3, 0, in15},
        {"SpinEdit71", f.SpinEdit71, 2, 4, 3, 1, {3, 0, 3, 3}},

        {"GroupBox6", f.CheckBox62->parentWidget(), 3, 1, 0, 0},
        {"GroupBox10", f.CheckBox93->parentWidget(), 3, 1, 0, 2},
        {"CheckBox62", f.CheckBox62, 2, 3, 0, 0},
        {"SpinEdit62", f.SpinEdit62, 2, 3, 0, 1},
        {"CheckBox63", f.CheckBox63, 2, 3, 1, 0, cell, 2},
        {"CheckBox91", f.CheckBox91, 2, 3, 0, 0, in6, 2},
        {"ButtonCopyBmp", f.ButtonCopyBmp, 2, 3, 1, 0, cell, 2},
        {"ButtonSaveBmp", f.ButtonSaveBmp, 2, 3, 2, 0, cell, 2},
        {"CheckBox93", f.CheckBox93, 2, 3, 0, 0, in6, 2},
        {"ButtonVanish", f.ButtonVanish, 2, 3, 1, 0, cell, 2},
        {"ButtonReset", f.ButtonReset, 2, 3, 2, 0, cell, 2},

        {"ButtonHelp", f.ButtonHelp, 2, 3, 0, 0},
        {"ButtonDonation", f.ButtonDonation, 2, 3, 0, 1},
        {"ButtonAbout", f.ButtonAbout, 2, 3, 1, 0},
        {"ButtonHomeSite", f.ButtonHomeSite, 2, 3, 1, 1},
        {"ButtonProperties", f.ButtonProperties, 2, 3, 2, 0},
    };
    form.show();
    form.resize(480, 219);
    EXPECT_EQ(form.PageControl1->geometry(), QRect(0, 0, 480, 200));
    EXPECT_EQ(form.StatusBar1->geometry(), QRect(0, 200, 480, 19));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        bringIntoView(form, r.control);
        ASSERT_TRUE(r.control->isVisible());
        // The grid divides what its holder leaves inside its frame; the help page's grid keeps
        // 3 pixels off the page.
        QWidget *holder = r.control->parentWidget();
        const QRect area = holder == form.TabSheetHelp ? holder->rect().adjusted(3, 3, -3, -3) : holder->contentsRect();
        const auto edge = [](int i, int n, int extent) { return i * extent / n; };
        const QRect cellRect(QPoint(area.left() + edge(r.column, r.columns, area.width()),
                                    area.top() + edge(r.row, r.rows, area.height())),
                             QPoint(area.left() + edge(r.column + r.span, r.columns, area.width()) - 1,
                                    area.top() + edge(r.row + 1, r.rows, area.height()) - 1));
        const QRect inner = cellRect.adjusted(r.insets.left, r.insets.top, -r.insets.right, -r.insets.bottom);
        const QRect actual = r.control->geometry();
        if (r.ownSize.isEmpty()) {
            EXPECT_EQ(actual, inner);
        } else {
            EXPECT_EQ(actual.size(), r.ownSize);
            EXPECT_LE(std::abs(actual.center().x() - inner.center().x()), 1) << "centred across";
            EXPECT_LE(std::abs(actual.center().y() - inner.center().y()), 1) << "centred down";
        }
    }
}

TEST_F(SettingsLayout, OpensWhereItsControlsFitAndThenTakesEverySizeItIsGiven)
{
    form.resize(120, 60);
    form.show();
    const QSize fit = form.minimumSizeHint();
    EXPECT_EQ(form.size(), fit.expandedTo(QSize(120, 60)));
    // The user may make it smaller: the design size, sizes below it, a third of a 1280 x 800 work area.
    for (const QSize size : {QSize(480, 219), QSize(300, 150), QSize(426, 266), QSize(120, 60)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        form.resize(size);
        EXPECT_EQ(form.size(), size);
        EXPECT_LE(form.minimumSize().width(), size.width());
        EXPECT_LE(form.minimumSize().height(), size.height());
    }
}

// The bounds of the caption's ink: the pixels much darker than the face they are drawn on.
QRect inkOf(QWidget *w)
{
    const QImage image = w->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 110)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(SettingsLayout, EveryCaptionAndTheStatusTextAreWholeAtTheDesignFirstStartAndFittingSizes)
{
    // The first start takes a third of the work area, 426 x 266 on a 1280 x 800 screen; taken as
    // the outer size, a thin frame and a title bar leave about 424 x 245 inside.
    std::vector<QWidget *> all;
    for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            all.push_back(b);
    for (QLabel *l : form.findChildren<QLabel *>())
        if (!l->text().isEmpty())
            all.push_back(l);
    ASSERT_FALSE(all.empty());
    for (QWidget *w : all)
        w->setEnabled(true); // greyed text is measured as ink too
    form.show();
    all.push_back(form.StatusPanel); // its text is set as the window shows
    ASSERT_FALSE(form.StatusPanel->text().isEmpty());
    // The smallest size the window opens at is the one where every control fits.
    for (const QSize size : {QSize(480, 219), QSize(426, 266), QSize(424, 245), form.minimumSizeHint()}) {
        form.resize(size);
        for (QWidget *w : all) {
            SCOPED_TRACE(::testing::Message()
                         << size.width() << "x" << size.height() << " " << captionOf(w).toStdString());
            bringIntoView(form, w);
            ASSERT_TRUE(w->isVisible());
            const QRect shown = inkOf(w);
            // The same control with room to spare draws its caption whole.
            const QSize placed = w->size();
            w->resize(placed + QSize(300, 40));
            const QRect whole = inkOf(w);
            w->resize(placed);
            ASSERT_FALSE(whole.isEmpty());
            // A centred caption may land half a pixel apart in the wider control.
            const int slack = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ? 0 : 1;
            EXPECT_GE(shown.width(), whole.width() - slack);
            EXPECT_GE(shown.height(), whole.height() - slack);
        }
    }
}

TEST(SettingsHints, AreOffUntilTheCheckBoxSaysOtherwise)
{
    // Whatever the switch was before: a settings window that has loaded nothing shows no hints.
    setHintsEnabled(true);
    TWendimoreForm form;
    form.PageControl1->setActivePageIndex(0);
    form.show();
    EXPECT_FALSE(hintsEnabled());
    EXPECT_EQ(hintShownFor(form.ButtonLoad), QString());
}

TEST_F(SettingsLayout, TabWidthsAreTheWidthDividedByThePagesPlusOne)
{
    PageControl *p1 = form.PageControl1;
    PageControl *p2 = form.PageControl2;
    p1->setActivePageIndex(1); // PageControl2 on show
    form.show();
    form.resize(480, 219);
    ASSERT_EQ(p1->width(), 480);
    const auto tabWidths = [](PageControl *pages) {
        std::set<int> widths;
        for (int i = 0; i < pages->pageCount(); ++i)
            widths.insert(pages->tabBar()->tabRect(i).width());
        return widths;
    };
    EXPECT_EQ(tabWidths(p1), std::set<int>{120});
    EXPECT_EQ(tabWidths(p2), std::set<int>{p2->width() / 5});

    // Make PageControl2 459 pixels wide: 459 div 5 is 91, not 92.
    form.resize(480 + 459 - p2->width(), 219);
    ASSERT_EQ(p2->width(), 459);
    EXPECT_EQ(tabWidths(p2), std::set<int>{91});
    EXPECT_EQ(tabWidths(p1), std::set<int>{p1->width() / 4});
}

TEST_F(SettingsLayout, TabWidthsFollowTheWindowWhilePageControl2IsNotOnShow)
{
    form.show();
    form.PageControl1->setActivePageIndex(0);
    form.resize(640, 260);
    form.PageControl1->setActivePageIndex(1);
    PageControl *p2 = form.PageControl2;
    EXPECT_EQ(p2->tabBar()->tabRect(0).width(), p2->width() / 5);
}

TEST_F(SettingsLayout, StatusBarHasOneCentredPanelAcrossTheWholeWidth)
{
    form.show();
    const QList<QWidget *> panels = form.StatusBar1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0], form.StatusPanel);
    EXPECT_EQ(form.StatusPanel->alignment(), Qt::AlignCenter);
    EXPECT_EQ(form.StatusBar1->height(), 19);
    EXPECT_EQ(form.StatusBar1->font().pixelSize(), 11);
    for (int width : {480, 640, 900}) {
        SCOPED_TRACE(width);
        form.resize(width, 219);
        EXPECT_EQ(form.StatusBar1->width(), width);
        const QRect panel(form.StatusPanel->mapTo(form.StatusBar1, QPoint(0, 0)), form.StatusPanel->size());
        EXPECT_LE(panel.left(), 3);
        EXPECT_GE(panel.right(), width - 4);
        EXPECT_NEAR(panel.center().x(), form.StatusBar1->rect().center().x(), 1) << "text centred in the bar";
    }
}

// ---- Handlers, after start-up -----------------------------------------------------------------

// Records the colour each dialog opened on, then answers as scripted.
class RecordingPrompts : public ScriptedPrompts {
public:
    std::vector<TColor> openedOn;
    std::optional<TColor> chooseColour(TColor initial) override
    {
        openedOn.push_back(initial);
        return ScriptedPrompts::chooseColour(initial);
    }
};

class SettingsHandlers : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        setPrompts(&dialogs);
        start();
        ASSERT_TRUE(clock->isVisible());
        ASSERT_TRUE(settings->isVisible());
    }

    RecordingPrompts dialogs;
};

TEST_F(SettingsHandlers, RgbTextIsRedGreenBlueOfTheThreeLowBytes)
{
    const std::pair<TColor, const char *> rows[] = {
        {0x0000FF, "FF:00:00"}, {0xFFBF4F, "4F:BF:FF"},  {0x000000, "00:00:00"},     {0xFFFFFF, "FF:FF:FF"},
        {0x0A0B0C, "0C:0B:0A"}, {clBtnFace, "0F:00:00"}, {clWindowText, "08:00:00"},
    };
    for (const auto &[colour, text] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TWendimoreForm::ColorToRGBstr(colour), QString::fromLatin1(text));
    }
}

struct ColourPair {
    const char *name;
    Panel *TWendimoreForm::*colour;
    Panel *TWendimoreForm::*rgb;
    bool background;
};

const ColourPair kColourPairs[] = {
    {"Panel1", &TWendimoreForm::Panel1, &TWendimoreForm::Panel13, false},
    {"Panel2", &TWendimoreForm::Panel2, &TWendimoreForm::Panel23, false},
    {"Panel3", &TWendimoreForm::Panel3, &TWendimoreForm::Panel33, false},
    {"Panel4", &TWendimoreForm::Panel4, &TWendimoreForm::Panel43, false},
    {"Panel5", &TWendimoreForm::Panel5, &TWendimoreForm::Panel53, false},
    {"Panel7", &TWendimoreForm::Panel7, &TWendimoreForm::Panel73, true},
};

TEST_F(SettingsHandlers, ColourPanelTakesTheDialogsColour)
{
    for (const ColourPair &pair : kColourPairs) {
        SCOPED_TRACE(pair.name);
        Panel *colour = settings.get()->*pair.colour;
        Panel *rgb = settings.get()->*pair.rgb;
        const TColor before = colour->colour();
        const TColor clockColour = clock->Color();
        dialogs.colours.push_back(TColor(0x123456));
        leftClick(colour);
        ASSERT_EQ(dialogs.openedOn.size(), 1u);
        EXPECT_EQ(dialogs.openedOn.back(), before) << "the dialog opens on the current colour";
        EXPECT_EQ(colour->colour(), 0x123456u);
        EXPECT_EQ(rgb->caption(), QStringLiteral("56:34:12"));
        EXPECT_EQ(clock->Color(), pair.background ? 0x123456u : clockColour);
        dialogs.openedOn.clear();
    }
}

TEST_F(SettingsHandlers, CancelledColourDialogChangesNothing)
{
    for (const ColourPair &pair : kColourPairs) {
        SCOPED_TRACE(pair.name);
        Panel *colour = settings.get()->*pair.colour;
        Panel *rgb = settings.get()->*pair.rgb;
        const TColor before = colour->colour();
        const QString caption = rgb->caption();
        const TColor clockColour = clock->Color();
        dialogs.colours.push_back(std::nullopt);
        leftClick(colour);
        EXPECT_EQ(dialogs.openedOn.size(), 1u);
        EXPECT_EQ(colour->colour(), before);
        EXPECT_EQ(rgb->caption(), caption);
        EXPECT_EQ(clock->Color(), clockColour);
        dialogs.openedOn.clear();
    }
}

TEST_F(SettingsHandlers, BackgroundColourFromTheDialogSelectsTheColourMode)
{
    TWendimoreForm &s = *settings;
    s.RadioButton72->setChecked(true);
    dialogs.colours.push_back(std::nullopt);
    s.Panel7Click();
    EXPECT_TRUE(s.RadioButton72->isChecked()) << "a cancelled dialog leaves the mode";
    EXPECT_TRUE(clock->transparentColor());

    dialogs.colours.push_back(TColor(0x224466));
    s.Panel7Click();
    EXPECT_TRUE(s.RadioButton73->isChecked());
    EXPECT_FALSE(s.RadioButton72->isChecked());
    EXPECT_FALSE(clock->transparentColor()) << "色設定's handler ran";
    EXPECT_EQ(clock->Color(), 0x224466u);
    EXPECT_TRUE(s.Panel7->isEnabled());
}

TEST_F(SettingsHandlers, RandomColoursAreNeverWhiteAndShowAtOnce)
{
    std::set<TColor> drawn;
    for (int i = 0; i < 1000; ++i) {
        const ColourPair &pair = kColourPairs[i % 6];
        Panel *colour = settings.get()->*pair.colour;
        Panel *rgb = settings.get()->*pair.rgb;
        if (i < 6)
            leftClick(rgb); // the real click once each
        else
            rgb->onClick();
        const TColor c = colour->colour();
        ASSERT_LT(c, 0xFFFFFFu) << "draw " << i << " of " << pair.name;
        ASSERT_EQ(rgb->caption(), TWendimoreForm::ColorToRGBstr(c));
        if (pair.background) {
            ASSERT_EQ(clock->Color(), c);
            ASSERT_TRUE(settings->RadioButton73->isChecked());
        }
        drawn.insert(c);
    }
    EXPECT_GT(drawn.size(), 990u) << "the draws spread over the whole range";
}

TEST_F(SettingsHandlers, RandomBackgroundSelectsTheColourModeFirst)
{
    settings->RadioButton72->setChecked(true);
    ASSERT_TRUE(clock->transparentColor());
    settings->Timer2Timer();
    EXPECT_TRUE(settings->RadioButton73->isChecked());
    EXPECT_FALSE(clock->transparentColor());
    EXPECT_EQ(clock->Color(), settings->Panel7->colour());
}

TEST_F(SettingsHandlers, ChecksEnableTheControlsThatDependOnThem)
{
    TWendimoreForm &s = *settings;
    struct Row {
        const char *name;
        CheckBox *box;
        std::vector<QWidget *> dependents;
        Panel *rgb;
        bool enabledWhileOn;
    };
    const Row rows[] = {
        {"CheckBox4",
         s.CheckBox4,
         {s.CheckBox41, s.Label41, s.SpinEdit41, s.Label42, s.SpinEdit42, s.Panel4},
         s.Panel43,
         true},
        {"CheckBox5",
         s.CheckBox5,
         {s.RadioButton51, s.RadioButton52, s.RadioButton53, s.Label51, s.SpinEdit52, s.Panel5},
         s.Panel53,
         true},
        {"CheckBox62", s.CheckBox62, {s.SpinEdit62, s.CheckBox63}, nullptr, true},
        {"CheckBox71", s.CheckBox71, {s.SpinEdit71}, nullptr, true},
        {"CheckBox92", s.CheckBox92, {s.Label92, s.SpinEdit92}, nullptr, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        for (bool on : {!r.box->isChecked(), r.box->isChecked(), !r.box->isChecked()}) {
            SCOPED_TRACE(on ? "on" : "off");
            r.box->click();
            ASSERT_EQ(r.box->isChecked(), on);
            const bool enabled = on == r.enabledWhileOn;
            for (QWidget *w : r.dependents)
                EXPECT_EQ(w->isEnabled(), enabled) << captionOf(w).toStdString() << " " << w->toolTip().toStdString();
            if (r.rgb) {
                EXPECT_EQ(r.rgb->isEnabled(), enabled);
                EXPECT_EQ(r.rgb->fontColour(), enabled ? clWindowText : clGray);
            }
        }
    }
}

TEST_F(SettingsHandlers, TransparentBackgroundKeysTheClockColourAndGreysTheColourControls)
{
    TWendimoreForm &s = *settings;
    dialogs.colours.push_back(TColor(0x3366CC));
    s.Panel7Click();
    s.RadioGroup8->setItemIndex(5);
    ASSERT_EQ(clock->faceSettings().pattern, 5);
    s.CheckBox71->click();
    ASSERT_TRUE(s.Timer2->enabled());

    s.RadioButton72->click();
    EXPECT_TRUE(clock->transparentColor());
    EXPECT_EQ(clock->transparentColorValue(), 0x3366CCu);
    EXPECT_EQ(clock->Color(), 0x3366CCu);
    EXPECT_EQ(s.RadioGroup8->itemIndex(), 0);
    EXPECT_EQ(clock->faceSettings().pattern, 0);
    EXPECT_FALSE(s.Timer2->enabled());
    EXPECT_TRUE(s.CheckBox71->isChecked()) << "the random setting keeps its state";
    for (QWidget *w : std::initializer_list<QWidget *>{s.Panel7, s.Panel73, s.RadioGroup8, s.CheckBox71, s.SpinEdit71})
        EXPECT_FALSE(w->isEnabled()) << w->toolTip().toStdString();
    EXPECT_EQ(s.Panel73->fontColour(), clGray);
}

TEST_F(SettingsHandlers, ColourBackgroundRestoresTheColourControls)
{
    for (bool randomOn : {true, false}) {
        SCOPED_TRACE(randomOn ? "random on" : "random off");
        TWendimoreForm &s = *settings;
        s.CheckBox71->setChecked(randomOn);
        s.RadioButton72->click();
        s.Panel7->setColour(0x00AA55);

        s.RadioButton73->click();
        EXPECT_FALSE(clock->transparentColor());
        EXPECT_EQ(clock->Color(), 0x00AA55u);
        for (QWidget *w :
             std::initializer_list<QWidget *>{s.Panel7, s.Panel73, s.RadioGroup8, s.CheckBox71, s.SpinEdit71})
            EXPECT_TRUE(w->isEnabled()) << w->toolTip().toStdString();
        EXPECT_EQ(s.Panel73->fontColour(), clWindowText);
        EXPECT_EQ(s.Timer2->enabled(), randomOn);
        EXPECT_EQ(s.RadioGroup8->itemIndex(), 0) << "the pattern stays as it was";
    }
}

TEST_F(SettingsHandlers, OpacityIsThePercentageOf255)
{
    TWendimoreForm &s = *settings;
    s.CheckBox62->click();
    ASSERT_TRUE(clock->alphaBlend());
    for (const auto &[percent, opacity] : {std::pair{1, 2}, {50, 127}, {99, 252}, {2, 5}}) {
        SCOPED_TRACE(percent);
        s.SpinEdit62->setValue(percent);
        EXPECT_TRUE(clock->alphaBlend());
        EXPECT_EQ(clock->alphaBlendValue(), opacity);
        EXPECT_NEAR(clock->windowOpacity(), opacity / 255.0, 0.01);
    }
    s.CheckBox62->click();
    EXPECT_FALSE(clock->alphaBlend());
    EXPECT_NEAR(clock->windowOpacity(), 1.0, 0.01);
    s.SpinEdit62->setValue(80);
    EXPECT_FALSE(clock->alphaBlend()) << "the field alone does not make the clock translucent";
    s.CheckBox62->click();
    EXPECT_EQ(clock->alphaBlendValue(), 204);
}

TEST_F(SettingsHandlers, GradualTranslucencyRunsOnlyWithBothBoxes)
{
    TWendimoreForm &s = *settings;
    struct Step {
        const char *what;
        CheckBox *click;
        bool timer;
    } const steps[] = {
        {"translucency on", s.CheckBox62, false},      {"gradual on", s.CheckBox63, true},
        {"translucency off", s.CheckBox62, false},     {"gradual cannot be clicked", s.CheckBox63, false},
        {"translucency on again", s.CheckBox62, true}, {"gradual off", s.CheckBox63, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.click->click();
        EXPECT_EQ(s.Timer3->enabled(), step.timer);
    }
}

TEST_F(SettingsHandlers, TranslucencyWhileTheClockIsHiddenOnlyEnables)
{
    clock->hide();
    settings->CheckBox62->click();
    EXPECT_TRUE(settings->SpinEdit62->isEnabled());
    EXPECT_FALSE(clock->alphaBlend());
}

TEST_F(SettingsHandlers, SquareMakesTheShorterSideWinAndOffRestoresTheHeightField)
{
    struct {
        int width, height;
        int squareSide;
        int heightAfterOff;
    } const rows[] = {{300, 200, 200, 200}, {200, 300, 200, 250}, {240, 240, 240, 250}};
    for (const auto &r : rows) {
        SCOPED_TRACE(::testing::Message() << r.width << "x" << r.height);
        TWendimoreForm &s = *settings;
        ASSERT_FALSE(s.CheckBox92->isChecked());
        s.SpinEdit92->setValue(250);
        clock->setSize(r.width, r.height);
        ASSERT_EQ(clock->size(), QSize(r.width, r.height));

        s.CheckBox92->click();
        EXPECT_EQ(clock->size(), QSize(r.squareSide, r.squareSide));
        EXPECT_EQ(s.SpinEdit91->value(), r.squareSide);

        const int field = s.SpinEdit92->value();
        s.CheckBox92->click();
        EXPECT_EQ(clock->Height(), field);
        EXPECT_EQ(clock->size(), QSize(r.squareSide, r.heightAfterOff));
    }
}

TEST_F(SettingsHandlers, WidthTypedInSquareModeSizesBothSides)
{
    TWendimoreForm &s = *settings;
    s.CheckBox92->click();
    ASSERT_TRUE(s.CheckBox92->isChecked());
    typeInto(s.SpinEdit91, QStringLiteral("250"));
    EXPECT_EQ(clock->size(), QSize(250, 250));
    EXPECT_EQ(s.SpinEdit91->value(), 250);
    EXPECT_EQ(s.SpinEdit92->value(), 250);
}

TEST_F(SettingsHandlers, SizeFieldsSizeTheClockWithoutSquare)
{
    TWendimoreForm &s = *settings;
    typeInto(s.SpinEdit91, QStringLiteral("260"));
    typeInto(s.SpinEdit92, QStringLiteral("180"));
    EXPECT_EQ(clock->size(), QSize(260, 180));
}

TEST_F(SettingsHandlers, StayOnTopSwitchesBothWindowsWithoutHidingThem)
{
    const auto onTop = [](QWidget *w) {
        return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    ASSERT_FALSE(onTop(settings.get()));
    ASSERT_FALSE(onTop(clock.get()));
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        settings->CheckBox91->click();
        EXPECT_EQ(onTop(settings.get()), on);
        EXPECT_EQ(onTop(clock.get()), on);
        EXPECT_EQ(clock->stayOnTop(), on);
        EXPECT_TRUE(settings->isVisible());
        EXPECT_TRUE(clock->isVisible());
    }
}

TEST_F(SettingsHandlers, RandomBackgroundWaitsTheMinutesAndRestartsOnAChange)
{
    TWendimoreForm &s = *settings;
    s.CheckBox71->click();
    ASSERT_TRUE(s.Timer2->enabled());
    const auto expectWait = [&](int minutes) {
        EXPECT_EQ(s.Timer2->interval(), minutes * 60000);
        // A coarse timer may end up to 5 % early or late.
        EXPECT_GE(s.Timer2->remainingTime(), minutes * 57000);
        EXPECT_LE(s.Timer2->remainingTime(), minutes * 63000);
    };
    expectWait(10);
    for (int minutes : {5, 10, 1, 60}) {
        SCOPED_TRACE(minutes);
        s.SpinEdit71->setValue(minutes);
        expectWait(minutes);
    }
    s.CheckBox71->click();
    EXPECT_FALSE(s.Timer2->enabled());
    s.SpinEdit71->setValue(2);
    EXPECT_FALSE(s.Timer2->enabled()) << "a new interval does not start the stopped timer";
    EXPECT_EQ(s.Timer2->interval(), 120000);
}

// A key pressed and released where the keyboard focus is.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

class SettingsKeyboard : public SettingsHandlers {
protected:
    void SetUp() override
    {
        SettingsHandlers::SetUp();
        settings->activateWindow();
        QApplication::setActiveWindow(settings.get());
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
};

TEST_F(SettingsKeyboard, TabVisitsEveryControlOfThePageInLayoutOrder)
{
    TWendimoreForm &s = *settings;
    QWidget *tabs1 = s.PageControl1->tabBar();
    QWidget *tabs2 = s.PageControl2->tabBar();
    std::vector<QWidget *> patterns;
    for (int i = 0; i < s.RadioGroup8->count(); ++i)
        patterns.push_back(s.RadioGroup8->item(i));
    struct Row {
        const char *page;
        int page1, page2;
        std::vector<QWidget *> order; // from the outer tabs round to them again; greyed controls are passed
    };
    const Row rows[] = {
        {"ファイル",
         0,
         0,
         {tabs1, s.ButtonLoad, s.ButtonSave, s.ButtonSetSample, s.ButtonScDeskTop, s.ButtonScStartMenu,
          s.ButtonScStartUp, s.ButtonDateTime, s.ButtonDateTimeCpl}},
        {"針",
         1,
         0,
         {tabs1, tabs2, s.CheckBox1, s.SpinEdit11, s.SpinEdit12, s.Panel13, s.Panel1, s.CheckBox2, s.SpinEdit21,
          s.SpinEdit22, s.Panel23, s.Panel2, s.CheckBox3, s.SpinEdit31, s.SpinEdit32, s.Panel33, s.Panel3}},
        {"周囲",
         1,
         1,
         {tabs1, tabs2, s.CheckBox4, s.CheckBox41, s.SpinEdit41, s.SpinEdit42, s.Panel43, s.Panel4, s.CheckBox5,
          s.RadioButton51, s.RadioButton52, s.RadioButton53, s.SpinEdit52, s.Panel53, s.Panel5, s.CheckBox92,
          s.SpinEdit91, s.SpinEdit92}},
        {"背景",
         1,
         2,
         {tabs1, tabs2, s.RadioButton72, s.RadioButton73, s.Panel73, s.Panel7, s.CheckBox71, s.SpinEdit71}},
        {"全体",
         1,
         3,
         {tabs1, tabs2, s.CheckBox62, s.CheckBox91, s.ButtonCopyBmp, s.ButtonSaveBmp, s.CheckBox93, s.ButtonVanish,
          s.ButtonReset}},
        {"ヘルプ", 2, 0, {tabs1, s.ButtonHelp, s.ButtonDonation, s.ButtonAbout, s.ButtonHomeSite, s.ButtonProperties}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.page);
        std::vector<QWidget *> expected = r.order;
        if (r.page2 == 2)
            expected.insert(expected.end(), patterns.begin(), patterns.end());
        s.PageControl1->setActivePageIndex(r.page1);
        s.PageControl2->setActivePageIndex(r.page2);
        tabs1->setFocus();
        ASSERT_EQ(focus(), tabs1);
        std::vector<QWidget *> visited{focus()};
        for (size_t i = 0; i < expected.size() + 5 && visited.size() <= expected.size(); ++i) {
            pressKey(Qt::Key_Tab);
            if (focus() == tabs1)
                break;
            visited.push_back(focus());
        }
        EXPECT_EQ(visited, expected);
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), expected.back()) << "Shift+Tab goes back";
    }
}

TEST_F(SettingsKeyboard, CtrlTabAndCtrlPageKeysTurnTheInnermostPagesRound)
{
    TWendimoreForm &s = *settings;
    s.PageControl1->setActivePageIndex(1);
    s.PageControl2->setActivePageIndex(0);
    s.Panel1->setFocus();
    ASSERT_EQ(focus(), s.Panel1);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page1, page2;
        QWidget *focusAfter;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Step steps[] = {
        {Qt::Key_Tab, ctrl, 1, 1, s.CheckBox4}, // the focus moves onto the page that shows
        {Qt::Key_PageDown, ctrl, 1, 2, s.RadioButton72},
        {Qt::Key_PageUp, ctrl, 1, 1, s.CheckBox4},
        {Qt::Key_Backtab, ctrlShift, 1, 0, s.Panel1},     // back where it was on that page
        {Qt::Key_Backtab, ctrlShift, 1, 3, s.CheckBox62}, // round from the first to the last
        {Qt::Key_Tab, ctrl, 1, 0, s.Panel1},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(::testing::Message() << step.page1 << "/" << step.page2);
        pressKey(step.key, step.modifiers);
        EXPECT_EQ(s.PageControl1->activePageIndex(), step.page1);
        EXPECT_EQ(s.PageControl2->activePageIndex(), step.page2);
        EXPECT_EQ(focus(), step.focusAfter);
    }

    // In a number field Ctrl+PageDown turns the page, not the number.
    s.SpinEdit11->setFocus();
    const int length = s.SpinEdit11->value();
    pressKey(Qt::Key_PageDown, ctrl);
    EXPECT_EQ(s.PageControl2->activePageIndex(), 1);
    EXPECT_EQ(s.SpinEdit11->value(), length);

    // From the outer tabs the outer pages turn; the arrow keys move between the tabs.
    s.PageControl1->tabBar()->setFocus();
    pressKey(Qt::Key_Tab, ctrl);
    EXPECT_EQ(s.PageControl1->activePageIndex(), 2);
    pressKey(Qt::Key_PageDown, ctrl);
    EXPECT_EQ(s.PageControl1->activePageIndex(), 0);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(s.PageControl1->activePageIndex(), 1);
    EXPECT_TRUE(s.TabSheetSettings->isVisible());
}

TEST_F(SettingsKeyboard, SpaceAndEnterPressTheSwatchesAndRgbPanels)
{
    TWendimoreForm &s = *settings;
    s.PageControl1->setActivePageIndex(1);
    s.PageControl2->setActivePageIndex(0);
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        s.Panel2->setFocus();
        dialogs.colours.push_back(TColor(0x102030 + key % 7));
        pressKey(key);
        EXPECT_EQ(dialogs.openedOn.size(), 1u) << "the colour dialog opened";
        EXPECT_EQ(s.Panel2->colour(), TColor(0x102030 + key % 7));
        dialogs.openedOn.clear();

        s.Panel23->setFocus();
        const TColor before = s.Panel2->colour();
        pressKey(key);
        EXPECT_NE(s.Panel2->colour(), before) << "a random colour was drawn";
        EXPECT_EQ(s.Panel23->caption(), TWendimoreForm::ColorToRGBstr(s.Panel2->colour()));
    }
}

TEST_F(SettingsHandlers, ShowItemHintSwitchesEveryTooltip)
{
    TWendimoreForm &s = *settings;
    const std::pair<QWidget *, const char *> rows[] = {
        {s.ButtonLoad, "Load Data"},
        {s.CheckBox63, "Gradual "},
        {s.RadioGroup8->item(6), "Pattern"}, // the items show the group's hint
        {s.SpinEdit62->findChild<QLineEdit *>(), "%"},
        {s.Label92, "Form Size"},
        {s.StatusPanel, ""}, // no hint before the mouse moved over the bar
    };
    ASSERT_FALSE(hintsEnabled());
    for (const auto &[w, hint] : rows) {
        bringIntoView(s, w);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(hintShownFor(w), QString()) << hint;
    }
    s.CheckBox93->click();
    EXPECT_TRUE(hintsEnabled());
    for (const auto &[w, hint] : rows) {
        SCOPED_TRACE(hint);
        bringIntoView(s, w);
        EXPECT_EQ(hintShownFor(w), QString::fromUtf8(hint));
    }
    s.CheckBox93->click();
    EXPECT_FALSE(hintsEnabled());
    EXPECT_EQ(hintShownFor(s.Label92), QString());
}

TEST_F(SettingsHandlers, GradualTranslucencyTurnsAtBothEnds)
{
    TWendimoreForm &s = *settings;
    s.CheckBox62->click();
    s.CheckBox63->click();
    ASSERT_TRUE(s.Timer3->enabled());
    struct {
        const char *what;
        int start;
        bool applyFirst; // the direction comes from applying the settings
        int step;        // the direction otherwise
        std::vector<int> ticks;
    } const rows[] = {
        {"50 applied goes up", 50, true, 0, {51, 52}},
        {"51 applied goes down", 51, true, 0, {50, 49}},
        {"99 turns down", 99, false, +1, {98, 97}},
        {"1 turns up", 1, false, -1, {2, 3}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        s.SpinEdit62->setValue(r.start);
        if (r.applyFirst)
            s.ApplySettings();
        else
            s.alphaStep = r.step;
        std::vector<int> seen;
        for (size_t i = 0; i < r.ticks.size(); ++i) {
            s.Timer3Timer();
            seen.push_back(s.SpinEdit62->value());
        }
        EXPECT_EQ(seen, r.ticks);
        EXPECT_EQ(clock->alphaBlendValue(), r.ticks.back() * 255 / 100);
    }
}

TEST_F(SettingsHandlers, GradualTranslucencyPausesWhileTheClockIsHidden)
{
    TWendimoreForm &s = *settings;
    s.CheckBox62->click();
    s.CheckBox63->click();
    s.SpinEdit62->setValue(40);
    s.alphaStep = +1;
    s.Timer3Timer();
    clock->hide();
    s.Timer3Timer();
    s.Timer3Timer();
    EXPECT_EQ(s.SpinEdit62->value(), 41);
    clock->show();
    s.Timer3Timer();
    EXPECT_EQ(s.SpinEdit62->value(), 42);
}

TEST_F(SettingsHandlers, GradualTranslucencyContinuesFromATypedValue)
{
    TWendimoreForm &s = *settings;
    s.CheckBox62->click();
    s.CheckBox63->click();
    s.SpinEdit62->setValue(70);
    s.ApplySettings();
    s.Timer3Timer();
    ASSERT_EQ(s.SpinEdit62->value(), 69);
    typeInto(s.SpinEdit62, QStringLiteral("30"));
    EXPECT_EQ(clock->alphaBlendValue(), 30 * 255 / 100);
    s.Timer3Timer();
    EXPECT_EQ(s.SpinEdit62->value(), 29);
}

TEST_F(SettingsHandlers, StatusTextIsTheEraClockOfNow)
{
    TWendimoreForm &s = *settings;
    for (const QDateTime &when :
         {QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7)), QDateTime(QDate(2025, 1, 6), QTime(0, 0, 0))}) {
        SCOPED_TRACE(when.toString(Qt::ISODate).toStdString());
        now = when;
        s.Timer1Timer();
        const QString expected = QString::fromStdString(statusBarText(now, userIcuLocale()));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(s.StatusPanel->text(), expected);
    }
}

TEST_F(SettingsHandlers, StatusTextIsCurrentWhenTheHiddenWindowShows)
{
    TWendimoreForm &s = *settings;
    s.hide();
    now = QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7));
    s.Timer1Timer();
    now = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
    s.show();
    EXPECT_EQ(s.StatusPanel->text(), QString::fromStdString(statusBarText(now, userIcuLocale())));
}

// Counts the layout requests that reach the settings window or anything inside it.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~LayoutRequests() override { qApp->removeEventFilter(this); }
    int count = 0;

    // Runs the event loop until a round passes without a request: a window just shown or resized
    // lays its pages out over several rounds.
    void settle()
    {
        for (int round = 0; round < 50; ++round) {
            count = 0;
            QCoreApplication::processEvents();
            if (count == 0)
                return;
        }
        FAIL() << "the window never stopped laying itself out";
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::LayoutRequest && w && (w == m_window || m_window->isAncestorOf(w)))
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

TEST_F(SettingsHandlers, NewStatusTextOnlyRepaintsThePanel)
{
    TWendimoreForm &s = *settings;
    LayoutRequests requests(&s);
    for (const QSize size : {QSize(480, 219), QSize(426, 266), QSize(700, 300)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        s.resize(size);
        requests.settle();
        const QRect panel = s.StatusPanel->geometry();
        for (const QTime time : {QTime(9, 5, 7), QTime(23, 59, 59), QTime(0, 0, 0)}) {
            now = QDateTime(QDate(2019, 4, 30), time);
            s.Timer1Timer();
            QCoreApplication::processEvents();
            EXPECT_EQ(s.StatusPanel->text(), QString::fromStdString(statusBarText(now, userIcuLocale())));
            EXPECT_EQ(requests.count, 0) << "a new text laid the window out again";
            EXPECT_EQ(s.StatusPanel->geometry(), panel);
        }
    }
}

TEST_F(SettingsHandlers, StatusBarLooksLikeALabelLaidOutByTheBar)
{
    // The same bar built the plain way, its label taking the whole width through the bar's layout.
    QStatusBar plain;
    plain.setSizeGripEnabled(false);
    plain.setFixedHeight(19);
    plain.setFont(settings->StatusBar1->font());
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    plain.addWidget(label, 1);
    TWendimoreForm &s = *settings;
    // The design size, the first start's, and back after a resize.
    for (const QSize size : {QSize(480, 219), QSize(426, 266), QSize(424, 245), QSize(900, 300), QSize(480, 219)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        s.resize(size);
        QCoreApplication::processEvents();
        for (const QDateTime &when :
             {QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7)), QDateTime(QDate(2019, 4, 30), QTime(23, 59, 59))}) {
            now = when;
            s.Timer1Timer();
            label->setText(s.StatusPanel->text());
            plain.resize(s.StatusBar1->size());
            plain.show();
            QCoreApplication::processEvents();
            ASSERT_FALSE(label->text().isEmpty());
            EXPECT_EQ(s.StatusPanel->geometry().size(), label->size());
            // Compared as opaque pixels: a grab may come with or without an alpha channel.
            EXPECT_EQ(s.StatusBar1->grab().toImage().convertToFormat(QImage::Format_RGB32),
                      plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST_F(SettingsHandlers, StatusHintIsSetByMouseMovesOverTheBar)
{
    TWendimoreForm &s = *settings;
    EXPECT_EQ(s.StatusBar1->toolTip(), QString());
    for (QWidget *target : {static_cast<QWidget *>(s.StatusBar1), static_cast<QWidget *>(s.StatusPanel)}) {
        now = now.addSecs(61);
        mouseMove(target, QPoint(5, 5));
        const QString expected = QString::fromStdString(statusBarHint(now, userIcuLocale()));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(s.StatusBar1->toolTip(), expected);
    }
    s.CheckBox93->click();
    EXPECT_EQ(hintShownFor(s.StatusPanel), s.StatusBar1->toolTip());
}

} // namespace
