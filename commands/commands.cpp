// SPDX-License-Identifier: MIT
#include "commands/commands.h"

namespace wendimore {

namespace {
// Creates the menu items that both windows share and gives them their tick behaviour and the one
// keyboard shortcut. The initialiser list builds each item through one helper, and the constructor
// body then sets what differs between them. No click handler is installed here, so an item does
// nothing of its own until a window adds one.
constexpr int kDisplayModeGroup = 1;

// The captions are UTF-8 literals with Japanese text, so they must go through fromUtf8; reading
// them as Latin-1 would garble them.
MenuItem *command(const char *caption, const char *hint, QObject *owner)
{
    return new MenuItem(QString::fromUtf8(caption), QString::fromUtf8(hint), owner);
}
} // namespace

// Passing `this` as owner is sound in the initialiser list because the QObject base is complete
// before the first member is built. The pointers are const, so an item can be reconfigured later
// but not replaced.
Commands::Commands(QObject *parent)
    : QObject(parent),
      loadData(command("読込み...", "Load DataFile", this)),
      saveData(command("名前を付けて保存...", "Save Data", this)),
      deskTop(command("デスクトップ登録", "To DeskTop", this)),
      startMenu(command("スタートメニュー登録", "To StartMenu", this)),
      startUp(command("スタートアップ登録", "To StartUp", this)),
      setDateTime(command("日付と時刻の設定", "Set Date Time", this)),
      controlPanel(command("コントロールパネルで設定", "Control Panel", this)),
      clockOnly(command("時計だけ", "Clock Only", this)),
      showBoth(command("時計＋設定", "Clock + Settings", this)),
      square(command("正方形", "Square", this)),
      maximize(command("最大化", "Maximize", this)),
      stayOnTop(command("常に最前面に表示", "Stay OnTop", this)),
      copyPicture(command("画像をコピー", "Copy Picture Bmp", this)),
      savePicture(command("画像を保存...", "Save Picture Bmp...", this)),
      resetAll(command("設定を初期化", "Reset ALL", this)),
      showHelp(command("ヘルプ表示", "Show Help", this)),
      about(command("バージョン情報", "About", this)),
      properties(command("プロパティ表示", "Show Properties", this)),
      donation(command("開発支援", "Donation", this)),
      homeSite(command("ホームページ", "HomeSite", this)),
      exit(command("閉じる", "Exit", this))
{
    for (MenuItem *mode : {clockOnly, showBoth}) {
        mode->setAutoCheck(true);
        mode->setRadioGroup(kDisplayModeGroup);
    }
    clockOnly->setTicked(true);
    for (MenuItem *tick : {square, maximize, stayOnTop})
        tick->setAutoCheck(true);
    // Qt's default context would answer F1 only in the active window that holds the action; the
    // application context answers it from either window.
    showHelp->setShortcut(QKeySequence(Qt::Key_F1));
    showHelp->setShortcutContext(Qt::ApplicationShortcut);
}

} // namespace wendimore
