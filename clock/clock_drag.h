// SPDX-License-Identifier: MIT
#pragma once
// Moving and sizing the clock window with the left button: one state machine over whoever carries
// the drag out (the program, the window manager's loop, the system's blocking loop, a compositor's
// loop), talking to the window system through NativeWindow only.
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QTimer;

namespace wendimore {

class NativeWindow;

class ClockDrag : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Idle,            // no drag; the pointer hovers, or a drag was left where it ended
        Pressed,         // the button was pressed in the window; no motion yet
        Own,             // the program moves or sizes the window itself, holding the pointer
        WindowManager,   // handed to the window manager's loop, which may still not take it
        Compositor,      // handed to a compositor's loop, which never gives it back
        SystemLoopEnded, // the system's blocking loop ran to the release; its queued motions follow
    };

    // What the drag needs of the window: its bounds, a way to change them, where the pointer is on
    // the screen now, and the cursor to show for a zone.
    struct Window {
        std::function<QRect()> bounds;
        std::function<void(const QRect &)> setBounds;
        std::function<QPoint()> pointer;
        std::function<void(int zone)> showZone;
    };

    ClockDrag(NativeWindow &native, Window window, QObject *parent = nullptr);

    // The left button's press at `local` in the window, `global` on the screen.
    void press(QPoint local, QPoint global);
    // A motion of the pointer, with the left button held or not.
    void move(QPoint local, QPoint global, bool leftHeld);
    // The left button's release, as far as it reached the program.
    void release(QPoint global);

    Phase phase() const { return m_phase; }

    // How long a window manager has to take the pointer after a drag was handed to it.
    static constexpr int kWindowManagerGraceMs = 200;
    // How often the window's place is read back while a compositor may be moving it.
    static constexpr int kPlacementWatchMs = 100;

private:
    // Where a drag is measured from: the press (or where a drag came in), the window's bounds
    // then, and the zone that decides between moving and sizing.
    struct Start {
        QPoint pointer;
        QRect bounds;
        int zone = 0;
    };
    Start startAt(QPoint local, QPoint global) const;
    void follow(QPoint global);
    void beginOwn();
    void endOwn();
    void takeBack();
    void startWatch();
    void endWatch();
    void takePlaceFromScreen();

    NativeWindow &m_native;
    Window m_window;
    Phase m_phase = Phase::Idle;
    Start m_start;
    QTimer *m_grace;
    QTimer *m_watch;
};

} // namespace wendimore
