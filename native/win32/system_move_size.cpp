// SPDX-License-Identifier: MIT
#include "native/system_move_size.h"

#include "native/win32/window_handle.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>

namespace wendimore {

namespace {

// Notes whether the window entered a move or size loop while it is installed.
class LoopWatch : public QAbstractNativeEventFilter {
public:
    explicit LoopWatch(HWND window) : m_window(window) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~LoopWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->hwnd == m_window && msg->message == WM_ENTERSIZEMOVE)
            entered = true;
        return false;
    }
    bool entered = false;

private:
    HWND m_window;
};

} // namespace

bool runSystemMoveSize(QWindow *window, int zone, QPoint local)
{
    const HWND hwnd = windowHandleOf(window);
    // The loop lasts until the button comes up: without the button really held (a motion made up
    // by a program) there is no drag for it to run.
    if (!hwnd || zone < 0 || zone > 8 || !(GetAsyncKeyState(VK_LBUTTON) & 0x8000))
        return false;
    // SC_MOVE with HTCAPTION moves as a drag on the caption does; SC_SIZE plus a sizing edge sizes
    // from that edge. The loop holds the mouse itself and returns on the button's release.
    const WPARAM command = zone == 0 ? SC_MOVE | HTCAPTION : SC_SIZE | WPARAM(zone);
    LoopWatch watch(hwnd);
    ReleaseCapture();
    SendMessageW(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(local.x(), local.y()));
    // A loop that another window's activation cancelled leaves the button held: the drag goes on
    // without it.
    return watch.entered && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
}

} // namespace wendimore
