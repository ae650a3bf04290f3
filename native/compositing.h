// SPDX-License-Identifier: MIT
#pragma once
// Whether a compositing manager draws the windows of the display, followed as it comes and goes.
// Under one, a window's own pixels can be see-through (an alpha channel); without one, only a
// window shape lets the desktop show through.
#include <QObject>

#include <memory>

class QWindow;

namespace wendimore {

class CompositingSelectionEvents;

class Compositing : public QObject {
    Q_OBJECT
public:
    // Watches the display of `window` (a native window must exist). Where that is not X11 nothing
    // is known and active() stays false.
    explicit Compositing(QWindow *window, QObject *parent = nullptr);
    ~Compositing() override;

    // On X11: the compositing manager's selection (_NET_WM_CM_Sn of the window's screen) has an
    // owner, or the server is an Xwayland, whose windows a Wayland compositor always composites.
    bool active() const { return m_active; }

signals:
    // After active() changed, from the event loop.
    void changed(bool active);

private:
    void ownerChanged(bool owned);

    std::unique_ptr<CompositingSelectionEvents> m_events;
    bool m_active = false;
    bool m_alwaysComposited = false;
};

// Whether a compositing manager draws the first screen of the application's X display now (or it is
// an Xwayland), asked before any window exists; false where that is not X11.
bool compositingManagerRunning();

// Whether the window's pixels carry an alpha channel that a compositing manager honours: a 32-bit
// visual with an alpha mask beside the colour masks.
bool windowHasAlpha(QWindow *window);

} // namespace wendimore
