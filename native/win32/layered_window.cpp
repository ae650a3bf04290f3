// SPDX-License-Identifier: MIT
#include "native/layered_window.h"

#include "native/win32/window_handle.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace wendimore {

namespace {

bool isLayered(const LayeredLook &look) { return look.key || look.alpha < 255; }

void applyTo(HWND hwnd, const LayeredLook &look)
{
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (!isLayered(look)) {
        if (exStyle & WS_EX_LAYERED) {
            SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle & ~LONG_PTR(WS_EX_LAYERED));
            // No longer layered, the window shows nothing until it is painted again, whole.
            RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        }
        return;
    }
    if (!(exStyle & WS_EX_LAYERED))
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    // Key and alpha in one call: a call with only one of the flags drops the other.
    DWORD flags = 0;
    COLORREF key = 0;
    if (look.key) {
        flags |= LWA_COLORKEY;
        key = RGB(qRed(*look.key), qGreen(*look.key), qBlue(*look.key));
    }
    if (look.alpha < 255)
        flags |= LWA_ALPHA;
    SetLayeredWindowAttributes(hwnd, key, BYTE(std::clamp(look.alpha, 0, 255)), flags);
}

// Holds the looks asked for. Qt's raster backing store makes every frameless window that is
// neither translucent by Qt's own opacity nor has an alpha channel an ordinary window again, each
// time it shows a repaint (and so does a change of the window's flags): the layered style is kept
// here by answering the style change itself, before the window loses it, so the system never
// forgets the key and the alpha. A native window made afresh gets the look when Qt has made it.
class LookKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    LookKeeper() { QCoreApplication::instance()->installNativeEventFilter(this); }

    void set(QWindow *window, const LayeredLook &look)
    {
        std::erase_if(m_looks, [](const Entry &e) { return e.window.isNull(); });
        auto entry = std::find_if(m_looks.begin(), m_looks.end(), [&](const Entry &e) { return e.window == window; });
        if (entry == m_looks.end()) {
            window->installEventFilter(this);
            m_looks.push_back({window, look});
        } else {
            entry->look = look;
        }
        if (HWND hwnd = windowHandleOf(window))
            applyTo(hwnd, look);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            for (const Entry &e : m_looks)
                if (e.window == watched)
                    if (HWND hwnd = windowHandleOf(e.window))
                        applyTo(hwnd, e.look);
        return QObject::eventFilter(watched, event);
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_STYLECHANGING || static_cast<int>(msg->wParam) != GWL_EXSTYLE)
            return false;
        for (const Entry &e : m_looks)
            if (isLayered(e.look) && windowHandleOf(e.window) == msg->hwnd)
                reinterpret_cast<STYLESTRUCT *>(msg->lParam)->styleNew |= WS_EX_LAYERED;
        return false;
    }

private:
    struct Entry {
        QPointer<QWindow> window;
        LayeredLook look;
    };
    std::vector<Entry> m_looks;
};

} // namespace

bool setLayeredLook(QWindow *window, const LayeredLook &look)
{
    // Only Qt's Windows platform makes system windows; another one (offscreen) has its own ways.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return false;
    if (!window)
        return true;
    static LookKeeper *keeper = new LookKeeper;
    keeper->set(window, look);
    return true;
}

} // namespace wendimore
