// SPDX-License-Identifier: MIT
// The clock window's context menu and its display modes.
#include "clock/clock_window.h"

#include "settings_window/settings_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>

namespace wendimore {

namespace {
constexpr int kDisplayModeGroup = 1;
} // namespace

void TForm2::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setToolTipsVisible(true);
    TWendimoreForm &s = m_settings;

    auto item = [this](const char *caption, const char *hint, Handler handler) {
        auto *i = new MenuItem(QString::fromUtf8(caption), QString::fromUtf8(hint), PopupMenu1);
        i->onClick = std::move(handler);
        return i;
    };
    auto submenu = [this](const char *caption, const char *hint, std::initializer_list<MenuItem *> items) {
        auto *i = new MenuItem(QString::fromUtf8(caption), QString::fromUtf8(hint), PopupMenu1);
        auto *menu = new QMenu(PopupMenu1);
        menu->setToolTipsVisible(true);
        for (MenuItem *child : items) {
            if (child)
                menu->addAction(child);
            else
                menu->addSeparator();
        }
        i->setMenu(menu);
        PopupMenu1->addAction(i);
        return i;
    };

    P1LoadData = item("読込み...", "Load DataFile", [&s] { s.ButtonLoadClick(); });
    P1SaveData = item("名前を付けて保存...", "Save Data", [&s] { s.ButtonSaveClick(); });
    P1Data = submenu("データ", "Data", {P1LoadData, P1SaveData});

    P1DeskTop = item("デスクトップ登録", "To DeskTop", [&s] { s.ButtonScDeskTopClick(); });
    P1StartMenu = item("スタートメニュー登録", "To StartMenu", [&s] { s.ButtonScStartMenuClick(); });
    P1StartUp = item("スタートアップ登録", "To StartUp", [&s] { s.ButtonScStartUpClick(); });
    P1ShortCut = submenu("起動ショートカット", "ShortCut", {P1DeskTop, P1StartMenu, P1StartUp});

    P1SetDateTime = item("日付と時刻の設定", "Set Date Time", [&s] { s.ButtonDateTimeClick(); });
    P1ControlPanel = item("コントロールパネルで設定", "Control Panel", [&s] { s.ButtonDateTimeCplClick(); });
    P1System = submenu("システム設定", "System", {P1SetDateTime, P1ControlPanel});
    PopupMenu1->addSeparator(); // N4

    P1ClockOnly = item("時計だけ", "Clock Only", [this] { P1ClockOnlyClick(); });
    P1ShowBoth = item("時計＋設定", "Clock + Settings", [this] { P1ShowBothClick(); });
    for (MenuItem *mode : {P1ClockOnly, P1ShowBoth}) {
        mode->setAutoCheck(true);
        mode->setRadioGroup(kDisplayModeGroup);
        PopupMenu1->addAction(mode);
    }
    P1ClockOnly->setTicked(true);
    PopupMenu1->addSeparator(); // N2

    P1Square = item("正方形", "Square", [this] { P1SquareClick(); });
    P1Maximize = item("最大化", "Maximize", [this] { P1MaximizeClick(); });
    P1StayOnTop = item("常に最前面に表示", "Stay OnTop", [this] { P1StayOnTopClick(); });
    for (MenuItem *tick : {P1Square, P1Maximize, P1StayOnTop}) {
        tick->setAutoCheck(true);
        PopupMenu1->addAction(tick);
    }
    PopupMenu1->addSeparator(); // N5

    P1CopyBMP = item("画像をコピー", "Copy Picture Bmp", [this] { P1CopyBMPClick(); });
    P1SaveBMP = item("画像を保存...", "Save Picture Bmp...", [this] { P1SaveBMPClick(); });
    PopupMenu1->addAction(P1CopyBMP);
    PopupMenu1->addAction(P1SaveBMP);
    PopupMenu1->addSeparator(); // N6

    P1ResetAll = item("設定を初期化", "Reset ALL", [&s] { s.ButtonResetClick(); });
    PopupMenu1->addAction(P1ResetAll);
    PopupMenu1->addSeparator(); // N1

    P1ShowHelp = item("ヘルプ表示", "Show Help", [&s] { s.ButtonHelpClick(); });
    P1ShowHelp->setShortcut(QKeySequence(Qt::Key_F1));
    P1ShowHelp->setShortcutContext(Qt::ApplicationShortcut);
    addAction(P1ShowHelp); // F1 works while the clock has the focus, menu closed
    P1About = item("バージョン情報", "About", [&s] { s.ButtonAboutClick(); });
    P1Properties = item("プロパティ表示", "Show Properties", [&s] { s.ButtonPropertiesClick(); });
    P1Donation = item("開発支援", "Donation", [&s] { s.ButtonDonationClick(); });
    P1HomeSite = item("ホームページ", "HomeSite", [&s] { s.ButtonHomeSiteClick(); });
    P1Help = submenu("ヘルプ", "Help", {P1ShowHelp, P1About, P1Properties, nullptr, P1Donation, P1HomeSite});

    P1Exit = item("閉じる", "Exit", [this] { P1ExitClick(); });
    PopupMenu1->addAction(P1Exit);

    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

void TForm2::contextMenuEvent(QContextMenuEvent *event) { PopupMenu1->popup(event->globalPos()); }

void TForm2::PopupMenu1Popup()
{
    P1StayOnTop->setTicked(m_settings.CheckBox91->isChecked());
    P1Square->setTicked(m_settings.CheckBox92->isChecked());
}

void TForm2::P1ClockOnlyClick() { m_settings.hide(); }

void TForm2::P1ShowBothClick()
{
    TWendimoreForm &s = m_settings;
    if (!P1ShowBoth->ticked()) {
        s.hide();
        return;
    }
    s.setWindowState(s.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    s.show();
    s.raise();
    s.activateWindow();
    setKeepAbove(&s, true);
}

void TForm2::P1SquareClick()
{
    m_settings.CheckBox92->setChecked(P1Square->ticked());
    m_settings.CheckBox92Click();
}

void TForm2::P1StayOnTopClick()
{
    m_settings.CheckBox91->setChecked(P1StayOnTop->ticked());
    m_settings.CheckBox91Click();
}

void TForm2::P1MaximizeClick()
{
    TWendimoreForm &s = m_settings;
    if (P1Maximize->ticked()) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setLeft(0);
        setWidth(screen.width());
        setTop(0);
        setHeight(screen.height());
        s.CheckBox92->setChecked(false);
    } else {
        setLeft(0);
        setWidth(200);
        setTop(0);
        setHeight(200);
        s.CheckBox92->setChecked(true);
        P1ShowBoth->setTicked(true);
        P1ShowBothClick();
    }
    s.showClockSize(width(), height());
}

void TForm2::P1ExitClick()
{
    close();
    m_settings.requestClose();
}

} // namespace wendimore
