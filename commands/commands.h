// SPDX-License-Identifier: MIT
#pragma once
// The commands that both windows offer. Each is one action: the caption and hint of the clock's
// menu, its tick and its click handler. The clock's menu shows the actions; the settings window's
// buttons that do the same trigger the same actions. Whichever window carries a command out
// installs its handler: the clock the pictures and 最大化, the settings window all the others.
// Handlers run inside the trigger, so a command keeps the order of the handlers it runs.
#include "ui/menu.h"

#include <QObject>
#include <functional>

namespace wendimore {

class Commands : public QObject {
    Q_OBJECT
public:
    explicit Commands(QObject *parent = nullptr);

    // Named settings files
    MenuItem *const loadData;
    MenuItem *const saveData;
    // Shortcuts to the program
    MenuItem *const deskTop;
    MenuItem *const startMenu;
    MenuItem *const startUp;
    // The system's date and time settings
    MenuItem *const setDateTime;
    MenuItem *const controlPanel;
    // The display modes, one radio group: the clock alone (ticked at creation), or both windows.
    MenuItem *const clockOnly;
    MenuItem *const showBoth;
    // Auto-tick. The ticks of square and stayOnTop are those settings: the settings window keeps
    // them equal to its check boxes.
    MenuItem *const square;
    MenuItem *const maximize;
    MenuItem *const stayOnTop;
    // Pictures of the clock
    MenuItem *const copyPicture;
    MenuItem *const savePicture;
    MenuItem *const resetAll;
    // Help (F1 wherever the action is added to a window), the About box, web and system pages
    MenuItem *const showHelp;
    MenuItem *const about;
    MenuItem *const properties;
    MenuItem *const donation;
    MenuItem *const homeSite;
    // Ends the program.
    MenuItem *const exit;

    // Turns the square setting on or off as a change of its check box does: the setting's handler
    // runs inside the call when the setting really changes. Installed by the settings window.
    std::function<void(bool on)> setSquare;
};

} // namespace wendimore
