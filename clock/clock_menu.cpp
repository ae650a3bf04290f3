// SPDX-License-Identifier: MIT
// The clock window's context menu and 最大化.
#include "clock/clock_window.h"

#include "commands/commands.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>

namespace wendimore {

namespace {
// Adds the items in order; nullptr stands for a separator.
void fill(QMenu *menu, std::initializer_list<MenuItem *> items)
{
    for (MenuItem *item : items) {
        if (item)
            menu->addAction(item);
        else
            menu->addSeparator();
    }
}
} // namespace

// Takes the items from the shared Commands, arranges them under PopupMenu1 and hooks up the three
// whose work the clock does itself. It has to run before FormCreate, which reads the ticks of
// P1StayOnTop and P1Maximize, and before any key, wheel or context menu event.
void TForm2::buildMenu()
{
    const Commands &c = m_commands;
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setToolTipsVisible(true);
    auto submenu = [this](const char *caption, const char *hint, std::initializer_list<MenuItem *> items) {
        auto *i = new MenuItem(QString::fromUtf8(caption), QString::fromUtf8(hint), PopupMenu1);
        // QAction::setMenu takes no ownership, so the submenu is given PopupMenu1 as its parent
        // and is deleted with it.
        auto *menu = new QMenu(PopupMenu1);
        menu->setToolTipsVisible(true);
        fill(menu, items);
        i->setMenu(menu);
        return i;
    };

    P1LoadData = c.loadData;
    P1SaveData = c.saveData;
    P1Data = submenu("データ", "Data", {P1LoadData, P1SaveData});
    P1DeskTop = c.deskTop;
    P1StartMenu = c.startMenu;
    P1StartUp = c.startUp;
    P1ShortCut = submenu("起動ショートカット", "ShortCut", {P1DeskTop, P1StartMenu, P1StartUp});
    P1SetDateTime = c.setDateTime;
    P1ControlPanel = c.controlPanel;
    P1System = submenu("システム設定", "System", {P1SetDateTime, P1ControlPanel});
    P1ClockOnly = c.clockOnly;
    P1ShowBoth = c.showBoth;
    P1Square = c.square;
    P1Maximize = c.maximize;
    P1StayOnTop = c.stayOnTop;
    P1CopyBMP = c.copyPicture;
    P1SaveBMP = c.savePicture;
    P1ResetAll = c.resetAll;
    P1ShowHelp = c.showHelp;
    P1About = c.about;
    P1Properties = c.properties;
    P1Donation = c.donation;
    P1HomeSite = c.homeSite;
    P1Help = submenu("ヘルプ", "Help", {P1ShowHelp, P1About, P1Properties, nullptr, P1Donation, P1HomeSite});
    P1Exit = c.exit;
    fill(PopupMenu1,
         {P1Data, P1ShortCut, P1System, nullptr,      // N4
          P1ClockOnly, P1ShowBoth, nullptr,           // N2
          P1Square, P1Maximize, P1StayOnTop, nullptr, // N5
          P1CopyBMP, P1SaveBMP, nullptr,              // N6
          P1ResetAll, nullptr,                        // N1
          P1Help, P1Exit});
    addAction(P1ShowHelp); // F1 works while the clock has the focus, menu closed

    // The commands that are the clock's own work.
    P1Maximize->onClick = [this] { P1MaximizeClick(); };
    // These handlers capture this while the items outlive the window, so the destructor sets each
    // of them back to nullptr; a handler added here needs the same.
    P1CopyBMP->onClick = [this] { P1CopyBMPClick(); };
    P1SaveBMP->onClick = [this] { P1SaveBMPClick(); };
}

// popup() returns at once instead of waiting for a choice. keyPressEvent opens the same menu at
// the middle of the clock.
void TForm2::contextMenuEvent(QContextMenuEvent *event) { PopupMenu1->popup(event->globalPos()); }

// Acts on the state the tick has now. Unticking does not bring back earlier bounds: the clock goes
// to 200 x 200 at the origin, the size the constructor gives it.
void TForm2::P1MaximizeClick()
{
    if (P1Maximize->ticked()) {
        // geometry() is the full screen, including what panels or a taskbar occupy, which
        // availableGeometry() would leave out.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setLeft(0);
        setWidth(screen.width());
        setTop(0);
        setHeight(screen.height());
        m_commands.setSquare(false);
    } else {
        setLeft(0);
        setWidth(200);
        setTop(0);
        setHeight(200);
        m_commands.setSquare(true);
        // Ticked first, so that the handler finds the item already on when it runs.
        P1ShowBoth->setTicked(true);
        P1ShowBoth->runHandler();
    }
    // FormResize passes on the height only when it squares the window, so both measures are
    // reported here.
    reportSize(width(), height());
}

} // namespace wendimore
