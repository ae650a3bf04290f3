// SPDX-License-Identifier: MIT
// The clock window from the keyboard: its menu, and moving and sizing it with the arrow keys as
// a drag moves it and the wheel sizes it.
#include "clock/clock_window.h"

#include "clock/hit_zone.h"

#include <QKeyEvent>

namespace wendimore {

// Pixels an arrow key moves the clock by; wheel notches Ctrl+arrow sizes it by.
constexpr int kKeyMoveStep = 10;
constexpr int kKeySizeNotches = 10;

void TForm2::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        event->accept();
        PopupMenu1->popup(mapToGlobal(rect().center()));
        return;
    }
    QPoint direction;
    switch (key) {
    case Qt::Key_Left: direction = {-1, 0}; break;
    case Qt::Key_Right: direction = {1, 0}; break;
    case Qt::Key_Up: direction = {0, -1}; break;
    case Qt::Key_Down: direction = {0, 1}; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (mods == Qt::NoModifier) {
        // Placed as a drag in the middle of the face places it, through the one way the window's
        // bounds change (a compositor that centres windows is asked through its own commands).
        setBounds(dragBounds(0, currentBounds(), direction * kKeyMoveStep));
    } else if (mods == Qt::ShiftModifier || mods == Qt::ControlModifier) {
        // Up and right grow the clock, down and left shrink it, a wheel notch at a time.
        FormMouseWheel();
        const bool grow = key == Qt::Key_Up || key == Qt::Key_Right;
        for (int i = mods == Qt::ControlModifier ? kKeySizeNotches : 1; i > 0; --i) {
            const QSize before = size();
            if (grow)
                FormMouseWheelUp();
            else
                FormMouseWheelDown();
            if (size() == before)
                break;
        }
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace wendimore
