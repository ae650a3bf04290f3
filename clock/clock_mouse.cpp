// SPDX-License-Identifier: MIT
// Moving, resizing and zooming the clock window with the mouse.
#include "clock/clock_window.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace wendimore {

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    m_mouseDrag->move(event->position().toPoint(), event->globalPosition().toPoint(), event->buttons() & Qt::LeftButton);
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_mouseDrag->press(event->position().toPoint(), event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_mouseDrag->release(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

QRect TForm2::currentBounds() const { return QRect(Left(), Top(), Width(), Height()); }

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
