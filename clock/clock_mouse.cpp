// SPDX-License-Identifier: MIT
// Moving, resizing and zooming the clock window with the mouse.
#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "native/system_move_size.h"
#include "native/window_drag.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

namespace wendimore {

// How long a window manager has to take the pointer after a drag was handed to it.
constexpr int kSystemDragGrace = 200; // ms
// How often the window's place is read back while a compositor may be moving it.
constexpr int kPlacementWatch = 100; // ms

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cursorPos = event->globalPosition().toPoint();
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (m_systemLoopEnded) {
        // Motions queued before the system's loop took the button's release: no drag of their own.
        if (leftHeld)
            return;
        m_systemLoopEnded = false;
    }
    if (m_systemDrag && leftHeld) {
        // The compositor's loop has the drag and will not give it back: these are motions that
        // Xwayland reports with the button held until it learns of the release, which reached the
        // compositor instead.
        if (m_compositorDrag)
            return;
        // Movements that reach us after the hand-off: the window manager has not taken the pointer
        // yet, or will not.
        takeBackDrag();
        followDrag(cursorPos);
        return;
    }
    m_systemDrag = false;
    m_compositorDrag = false;
    endPlacementWatch();
    if (m_ownDrag && leftHeld) {
        // Our own move or size loop, where the window manager has none.
        followDrag(cursorPos);
        return;
    }
    endOwnDrag(); // the release happened where we could not see it
    if (!leftHeld || !m_drag.pressed) {
        // Hovering, or a drag whose press happened elsewhere: it is measured from here.
        m_drag = dragFrom(event->position().toPoint(), cursorPos, false);
    }
    setCursor(cursorForZone(m_drag.zone));
    if (!leftHeld)
        return;

    m_drag.pressed = false;
    // The drag is measured from the press, so the window keeps its offset from the pointer from
    // the first movement on; that first movement is ours to follow in every case. (A compositor's
    // loop took the drag at the press where it could.)
    followDrag(cursorPos);
    const DragWay way = dragWay(windowHandle());
    // Where the system runs the loop and returns at the button's release (Windows), the drag is over.
    if (way == DragWay::WindowManager && runSystemMoveSize(windowHandle(), m_drag.zone, event->position().toPoint())) {
        m_systemLoopEnded = true;
        return;
    }
    if (way == DragWay::WindowManager && startSystemDrag(windowHandle(), cursorPos, edgesForZone(m_drag.zone))) {
        m_systemDrag = true;
        // Some window managers ignore the request; without the pointer we would not even see the
        // drag leave the window.
        QTimer::singleShot(kSystemDragGrace, this, [this] {
            if (m_systemDrag && !m_compositorDrag) {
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
        endPlacementWatch();
        m_systemLoopEnded = false;
        m_drag = dragFrom(event->position().toPoint(), event->globalPosition().toPoint(), true);
        m_systemDrag = m_compositorDrag = false;
        // Only the compositor places the window; a move of ours would be ignored (or answered by
        // centring the window) and a size of ours would leave it half done. Its loop takes over at
        // the press: one started at the first motion measures from there (Sway), and that motion
        // would be lost.
        if (dragWay(windowHandle()) == DragWay::Compositor && startCompositorDrag(m_drag.pointer))
            m_drag.pressed = false;
    }
    QWidget::mousePressEvent(event);
}

bool TForm2::startCompositorDrag(QPoint cursor)
{
    m_systemDrag = m_compositorDrag = startSystemDrag(windowHandle(), cursor, edgesForZone(m_drag.zone));
    if (!m_compositorDrag)
        return false;
    if (!m_placementWatch) {
        m_placementWatch = new QTimer(this);
        m_placementWatch->setInterval(kPlacementWatch);
        connect(m_placementWatch, &QTimer::timeout, this, [this] { takePlaceFromScreen(); });
    }
    m_placementWatch->start();
    return true;
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_drag.pressed = false;
        m_systemLoopEnded = false;
        endOwnDrag();
        if (m_systemDrag && !m_compositorDrag) {
            // The window manager missed the release; its loop ends here, where ours would have.
            endMissedSystemDrag(windowHandle());
            followDrag(event->globalPosition().toPoint());
        }
        // A compositor's loop ended with the real release; this one Xwayland makes up later.
        m_systemDrag = m_compositorDrag = false;
        endPlacementWatch();
    }
    QWidget::mouseReleaseEvent(event);
}

void TForm2::takePlaceFromScreen()
{
    // Qt learns it without a request to the compositor, which has put the window there already and
    // would answer a request by placing the window itself.
    if (const std::optional<QPoint> place = windowScreenPosition(windowHandle());
        place && *place != geometry().topLeft())
        learnScreenPosition(windowHandle());
}

void TForm2::endPlacementWatch()
{
    if (!m_placementWatch || !m_placementWatch->isActive())
        return;
    m_placementWatch->stop();
    takePlaceFromScreen();
}

QRect TForm2::currentBounds() const { return QRect(Left(), Top(), Width(), Height()); }

TForm2::DragStart TForm2::dragFrom(QPoint local, QPoint pointer, bool pressed) const
{
    return DragStart{pressed, pointer, currentBounds(), hitZone(local, size())};
}

void TForm2::followDrag(QPoint cursor)
{
    setBounds(dragBounds(m_drag.zone, m_drag.bounds, cursor - m_drag.pointer));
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
    reportSize(Width(), Height());
}

void TForm2::FormMouseWheelUp()
{
    setWidth(Width() * 101 / 100);
    setHeight(Height() * 101 / 100);
    reportSize(Width(), Height());
}

} // namespace wendimore
