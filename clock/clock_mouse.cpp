// Moving, resizing and zooming the clock window with the mouse.
#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "platform/window_drag.h"
#include "settings_window/settings_window.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace wendimore {

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cursorPos = event->globalPosition().toPoint();
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    // Our own move or size loop, where the window manager has none; and the movements that reach
    // us after the hand-off, before the window manager has taken the pointer.
    if (m_ownDrag || (m_systemDrag && leftHeld)) {
        followDrag(cursorPos);
        return;
    }
    m_systemDrag = false;
    if (!leftHeld || !m_drag.pressed) {
        // The press happened elsewhere: a drag that comes in starts where it enters.
        m_drag = DragStart{false, cursorPos, currentBounds(), 0};
        m_drag.zone = hitZone(cursorPos, m_drag.bounds);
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
        return;
    }
    m_ownDrag = true;
    grabMouse();
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    // The press changes nothing; it only fixes where a drag that follows is measured from.
    if (event->button() == Qt::LeftButton) {
        const QPoint cursorPos = event->globalPosition().toPoint();
        m_drag = DragStart{true, cursorPos, currentBounds(), hitZone(cursorPos, currentBounds())};
        m_systemDrag = false;
    }
    QWidget::mousePressEvent(event);
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_drag.pressed = false;
        if (m_ownDrag) {
            m_ownDrag = false;
            releaseMouse();
        }
        if (m_systemDrag) {
            // The window manager missed the release; its loop ends here, where ours would have.
            m_systemDrag = false;
            endMissedSystemDrag(windowHandle());
            followDrag(event->globalPosition().toPoint());
        }
    }
    QWidget::mouseReleaseEvent(event);
}

QRect TForm2::currentBounds() const
{
    return QRect(Left(), Top(), Width(), Height());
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
    // Full notches of 120 units zoom, one step each.
    m_wheelAccumulator += event->angleDelta().y();
    while (m_wheelAccumulator >= 120) {
        m_wheelAccumulator -= 120;
        FormMouseWheelUp();
    }
    while (m_wheelAccumulator <= -120) {
        m_wheelAccumulator += 120;
        FormMouseWheelDown();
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
    m_settings.SpinEdit91->setValue(Width());
    m_settings.SpinEdit92->setValue(Height());
}

void TForm2::FormMouseWheelUp()
{
    setWidth(Width() * 101 / 100);
    setHeight(Height() * 101 / 100);
    m_settings.SpinEdit91->setValue(Width());
    m_settings.SpinEdit92->setValue(Height());
}

} // namespace wendimore
