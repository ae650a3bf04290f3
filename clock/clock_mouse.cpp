// SPDX-License-Identifier: MIT
// Moving, resizing and zooming the clock window with the mouse.
#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "platform/window_drag.h"
#include "settings_window/settings_window.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

namespace wendimore {

// How long a window manager has to take the pointer after a drag was handed to it.
constexpr int kSystemDragGrace = 200; // ms

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cursorPos = event->globalPosition().toPoint();
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (m_systemDrag && leftHeld) {
        // Movements that reach us after the hand-off: the window manager has not taken the pointer
        // yet, or will not.
        takeBackDrag();
        followDrag(cursorPos);
        return;
    }
    m_systemDrag = false;
    if (m_ownDrag && leftHeld) {
        // Our own move or size loop, where the window manager has none.
        followDrag(cursorPos);
        return;
    }
    endOwnDrag(); // the release happened where we could not see it
    if (!leftHeld || !m_drag.pressed) {
        // Hovering, or a drag whose press happened elsewhere: it is measured from here.
        m_drag = dragFrom(cursorPos, false);
    }
    setCursor(cursorForZone(m_drag.zone));
    if (!leftHeld)
        return;

    // The drag is measured from the press, so the window keeps its offset from the pointer from
    // the first movement on; that first movement is ours to follow in every case.
    m_drag.pressed = false;
    followDrag(cursorPos);
    if (startSystemDrag(windowHandle(), cursorPos, edgesForZone(m_drag.zone))) {
        m_systemDrag = true;
        // Some window managers ignore the request; without the pointer we would not even see the
        // drag leave the window.
        QTimer::singleShot(kSystemDragGrace, this, [this] {
            if (m_systemDrag) {
                takeBackDrag();
                if (m_ownDrag)
                    followDrag(QCursor::pos());
            }
        });
        return;
    }
    m_ownDrag = true;
    if (QWindow *window = windowHandle())
        window->setMouseGrabEnabled(true);
}

void TForm2::takeBackDrag()
{
    if (takeBackSystemDrag(windowHandle())) {
        m_systemDrag = false;
        m_ownDrag = true;
    }
}

void TForm2::endOwnDrag()
{
    if (!m_ownDrag)
        return;
    m_ownDrag = false;
    if (QWindow *window = windowHandle())
        window->setMouseGrabEnabled(false);
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    // The press changes nothing; it only fixes where a drag that follows is measured from.
    if (event->button() == Qt::LeftButton) {
        m_drag = dragFrom(event->globalPosition().toPoint(), true);
        m_systemDrag = false;
    }
    QWidget::mousePressEvent(event);
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_drag.pressed = false;
        endOwnDrag();
        if (m_systemDrag) {
            // The window manager missed the release; its loop ends here, where ours would have.
            m_systemDrag = false;
            endMissedSystemDrag(windowHandle());
            followDrag(event->globalPosition().toPoint());
        }
    }
    QWidget::mouseReleaseEvent(event);
}

QRect TForm2::currentBounds() const { return QRect(Left(), Top(), Width(), Height()); }

TForm2::DragStart TForm2::dragFrom(QPoint pointer, bool pressed) const
{
    const QRect bounds = currentBounds();
    return DragStart{pressed, pointer, bounds, hitZone(pointer, bounds)};
}

void TForm2::followDrag(QPoint cursor)
{
    const QRect r = dragBounds(m_drag.zone, m_drag.bounds, cursor - m_drag.pointer);
    if (r.size() == size())
        move(r.topLeft());
    else
        setGeometry(r);
}

void TForm2::FormMouseWheel()
{
    // Every wheel message unticks the maximised mode, also one that completes no notch.
    P1Maximize->setTicked(false);
}

void TForm2::wheelEvent(QWheelEvent *event)
{
    FormMouseWheel();
    // Full notches of 120 units zoom, one step each, handled here and now. Once a step changes
    // nothing (the size is at its bound) the rest of a burst would change nothing either.
    m_wheelAccumulator += event->angleDelta().y();
    while (std::abs(m_wheelAccumulator) >= 120) {
        const QSize before = size();
        if (m_wheelAccumulator > 0) {
            m_wheelAccumulator -= 120;
            FormMouseWheelUp();
        } else {
            m_wheelAccumulator += 120;
            FormMouseWheelDown();
        }
        if (size() == before)
            m_wheelAccumulator %= 120;
    }
    event->accept();
}

void TForm2::FormMouseWheelDown()
{
    setWidth(Width() * 99 / 100);
    if (Width() < 100)
        setWidth(100);
    setHeight(Height() * 99 / 100);
    if (Height() < 100)
        setHeight(100);
    m_settings.showClockSize(Width(), Height());
}

void TForm2::FormMouseWheelUp()
{
    setWidth(Width() * 101 / 100);
    setHeight(Height() * 101 / 100);
    m_settings.showClockSize(Width(), Height());
}

} // namespace wendimore
