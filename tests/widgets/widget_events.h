// SPDX-License-Identifier: MIT
#pragma once
// Input as the user gives it: typed text, mouse clicks and moves, wheel turns and hint requests,
// delivered through the application like real window-system events.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace wendimore::testing {

// Runs the event loop until `done` holds or `ms` have passed; says whether it held.
template <class Predicate> bool waitFor(Predicate done, int ms = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.hasExpired(ms))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Replaces the text of a spin field's editor, as typing does.
inline void typeInto(QWidget *field, const QString &text)
{
    QLineEdit *editor = field->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
}

inline void leftClick(QWidget *w, QPoint at = QPoint(-1, -1))
{
    if (at.x() < 0)
        at = w->rect().center();
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A mouse move at `local` in `w`, with the screen position that goes with it.
inline void mouseMove(QWidget *w, QPoint local, Qt::MouseButtons buttons = Qt::NoButton)
{
    const QPointF global = w->mapToGlobal(QPointF(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), global, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// One wheel message with the given vertical angle delta (120 is one notch away from the user).
inline void wheel(QWidget *w, int delta)
{
    const QPointF local(w->rect().center());
    QWheelEvent event(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// Asks `w` for its hint as the mouse resting on it does; returns the text of the tooltip then
// shown, or an empty text when none shows.
inline QString hintShownFor(QWidget *w)
{
    // A tooltip fades out late; take the last one away now so it cannot be mistaken for a new one.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label"))
            top->hide();
    const QPoint local = w->rect().center();
    QHelpEvent event(QEvent::ToolTip, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace wendimore::testing
