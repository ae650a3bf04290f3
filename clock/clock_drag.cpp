// SPDX-License-Identifier: MIT
#include "clock/clock_drag.h"

#include "clock/hit_zone.h"
#include "native/native_window.h"

#include <QTimer>

namespace wendimore {

ClockDrag::ClockDrag(NativeWindow &native, Window window, QObject *parent)
    : QObject(parent), m_native(native), m_window(std::move(window)), m_grace(new QTimer(this)), m_watch(new QTimer(this))
{
    // Some window managers ignore the request; without the pointer the program would not even see
    // the drag leave the window.
    m_grace->setSingleShot(true);
    m_grace->setInterval(kWindowManagerGraceMs);
    connect(m_grace, &QTimer::timeout, this, [this] {
        if (m_phase != Phase::WindowManager)
            return;
        takeBack();
        if (m_phase == Phase::Own)
            follow(m_window.pointer());
    });
    m_watch->setInterval(kPlacementWatchMs);
    connect(m_watch, &QTimer::timeout, this, [this] { takePlaceFromScreen(); });
}

ClockDrag::Start ClockDrag::startAt(QPoint local, QPoint global) const
{
    const QRect bounds = m_window.bounds();
    return Start{global, bounds, hitZone(local, bounds.size())};
}

void ClockDrag::press(QPoint local, QPoint global)
{
    // The press changes nothing; it only fixes where a drag that follows is measured from.
    endWatch();
    endOwn();
    m_start = startAt(local, global);
    m_phase = Phase::Pressed;
    // Only the compositor places the window; a move of ours would be ignored (or answered by
    // centring the window) and a size of ours would leave it half done. Its loop takes over at the
    // press: one started at the first motion measures from there (Sway), and that motion would be
    // lost.
    if (m_native.dragWay() == DragWay::Compositor && m_native.startSystemDrag(global, edgesForZone(m_start.zone))) {
        m_phase = Phase::Compositor;
        startWatch();
    }
}

void ClockDrag::move(QPoint local, QPoint global, bool leftHeld)
{
    switch (m_phase) {
    case Phase::SystemLoopEnded:
        // Motions queued before the system's loop took the button's release: no drag of their own.
        if (leftHeld)
            return;
        m_phase = Phase::Idle;
        break;
    case Phase::Compositor:
        // Motions that Xwayland reports with the button held until it learns of the release,
        // which reached the compositor instead.
        if (leftHeld)
            return;
        m_phase = Phase::Idle;
        endWatch();
        break;
    case Phase::WindowManager:
        if (leftHeld) {
            // Motions that reach the program after the hand-off: the window manager has not taken
            // the pointer yet, or will not.
            takeBack();
            follow(global);
            return;
        }
        m_phase = Phase::Idle;
        break;
    case Phase::Own:
        if (leftHeld)
            return follow(global);
        endOwn(); // the release happened where the program could not see it
        break;
    case Phase::Pressed:
    case Phase::Idle:
        break;
    }

    if (!leftHeld || m_phase != Phase::Pressed) {
        // Hovering, or a drag whose press happened elsewhere: it is measured from here.
        m_start = startAt(local, global);
        m_phase = Phase::Idle;
    }
    m_window.showZone(m_start.zone);
    if (!leftHeld)
        return;

    // The drag is measured from the press, so the window keeps its offset from the pointer from the
    // first motion on; that first motion is the program's to follow in every case.
    follow(global);
    if (m_native.dragWay() == DragWay::WindowManager) {
        // Where the system runs the loop and returns at the button's release (Windows), the drag is over.
        if (m_native.runSystemMoveSize(m_start.zone, local)) {
            m_phase = Phase::SystemLoopEnded;
            return;
        }
        if (m_native.startSystemDrag(global, edgesForZone(m_start.zone))) {
            m_phase = Phase::WindowManager;
            m_grace->start();
            return;
        }
    }
    beginOwn();
}

void ClockDrag::release(QPoint global)
{
    switch (m_phase) {
    case Phase::Own:
        endOwn();
        break;
    case Phase::WindowManager:
        // The window manager missed the release; its loop ends here, where the program's would have.
        m_native.endMissedSystemDrag();
        follow(global);
        break;
    case Phase::Compositor:
        // The compositor's loop ended with the real release; this one Xwayland makes up later.
        endWatch();
        break;
    case Phase::Pressed:
    case Phase::SystemLoopEnded:
    case Phase::Idle:
        break;
    }
    m_phase = Phase::Idle;
    m_grace->stop();
}

void ClockDrag::follow(QPoint global)
{
    m_window.setBounds(dragBounds(m_start.zone, m_start.bounds, global - m_start.pointer));
}

void ClockDrag::beginOwn()
{
    m_phase = Phase::Own;
    m_native.setPointerHeld(true);
}

void ClockDrag::endOwn()
{
    if (m_phase != Phase::Own)
        return;
    m_phase = Phase::Idle;
    m_native.setPointerHeld(false);
}

void ClockDrag::takeBack()
{
    // True where the window manager did not take the pointer: the drag is the program's from here.
    if (m_native.takeBackSystemDrag()) {
        m_phase = Phase::Own;
        m_grace->stop();
    }
}

void ClockDrag::startWatch() { m_watch->start(); }

void ClockDrag::endWatch()
{
    if (!m_watch->isActive())
        return;
    m_watch->stop();
    takePlaceFromScreen();
}

void ClockDrag::takePlaceFromScreen()
{
    // The window system learns it without a request to the compositor, which has put the window
    // there already and would answer a request by placing the window itself.
    if (const std::optional<QPoint> place = m_native.screenPosition(); place && *place != m_window.bounds().topLeft())
        m_native.learnScreenPosition();
}

} // namespace wendimore
