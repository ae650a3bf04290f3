// SPDX-License-Identifier: MIT
#pragma once
// Menu items with the tick semantics the program relies on: an auto-tick item flips its tick
// before its click handler runs; ticking a radio item unticks the other items of its group;
// setting a tick from code runs no handler.
#include "ui/controls.h"

#include <QAction>

namespace wendimore {

class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(const QString &caption, const QString &hint, QObject *parent);

    void setAutoCheck(bool on);
    // Items sharing a non-zero group number form one radio group.
    void setRadioGroup(int group);
    bool ticked() const { return isChecked(); }
    void setTicked(bool on);
    // Runs the click handler alone, the tick as it is, as a handler that calls another one does.
    void runHandler()
    {
        if (onClick)
            onClick();
    }

    Handler onClick;
};

} // namespace wendimore
