// Moving, resizing and zooming the clock window with the mouse.
#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "settings_window/settings_window.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

namespace wendimore {

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cursorPos = event->globalPosition().toPoint();
    if (m_dragZone >= 0) {
        // Our own move or resize loop, where the window manager did not take over.
        const QPoint delta = cursorPos - m_dragStart;
        const QRect b = m_dragStartBounds;
        const Qt::Edges edges = edgesForZone(m_dragZone);
        if (!edges) {
            move(b.topLeft() + delta);
            return;
        }
        QRect r = b;
        if (edges & Qt::LeftEdge)
            r.setLeft(std::min(b.left() + delta.x(), b.right()));
        if (edges & Qt::RightEdge)
            r.setRight(std::max(b.right() + delta.x(), b.left()));
        if (edges & Qt::TopEdge)
            r.setTop(std::min(b.top() + delta.y(), b.bottom()));
        if (edges & Qt::BottomEdge)
            r.setBottom(std::max(b.bottom() + delta.y(), b.top()));
        setLeft(r.left());
        setTop(r.top());
        setSize(r.width(), r.height());
        return;
    }

    const int zone = hitZone(cursorPos, QRect(Left(), Top(), Width(), Height()));
    setCursor(cursorForZone(zone));
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const Qt::Edges edges = edgesForZone(zone);
    QWindow *window = windowHandle();
    const bool systemLoop = window && (edges ? window->startSystemResize(edges) : window->startSystemMove());
    if (!systemLoop) {
        m_dragZone = zone;
        m_dragStart = cursorPos;
        m_dragStartBounds = QRect(Left(), Top(), Width(), Height());
        grabMouse();
    }
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    // The press itself does nothing: a drag starts with the first move while the button is down.
    QWidget::mousePressEvent(event);
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragZone >= 0 && event->button() == Qt::LeftButton) {
        m_dragZone = -1;
        releaseMouse();
    }
    QWidget::mouseReleaseEvent(event);
}

void TForm2::FormMouseWheel()
{
    // Every wheel message unticks the maximised mode, also one that completes no notch.
    P1Maximize->setTicked(false);
}

void TForm2::wheelEvent(QWheelEvent *event)
{
    FormMouseWheel();
    // Full notches of 120 units zoom, one step each, handled here and now; the surface follows
    // once per event, not at every width and height of every step. Once a step changes nothing
    // (the size is at its bound) the rest of a burst would change nothing either.
    m_wheelAccumulator += event->angleDelta().y();
    m_holdSurface = true;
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
    m_holdSurface = false;
    fitSurface();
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
