// SPDX-License-Identifier: MIT
#include "platform/window_drag.h"

#include <QWindow>

#ifdef WENDIMORE_HAVE_XCB
#include "platform/x11_connection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace wendimore {

#ifdef WENDIMORE_HAVE_XCB
namespace {

// Directions of _NET_WM_MOVERESIZE.
constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kMoveResizeCancel = 11;

struct X11Window {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
};

template <typename T> std::unique_ptr<T, decltype(&std::free)> owned(T *reply) { return {reply, &std::free}; }

// The X connection and window behind `window`, or no connection off X11.
X11Window x11Window(QWindow *window)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection)
        return {};
    X11Window w{connection, XCB_WINDOW_NONE, xcb_window_t(window->winId())};
    auto geometry = owned(xcb_get_geometry_reply(w.connection, xcb_get_geometry(w.connection, w.window), nullptr));
    if (!geometry)
        return {};
    w.root = geometry->root;
    return w;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    auto reply
        = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Asked afresh at every drag: a window manager may have started or ended since the last one.
bool windowManagerSupports(const X11Window &w, xcb_atom_t wanted)
{
    const xcb_atom_t supported = atom(w.connection, "_NET_SUPPORTED");
    auto reply = owned(xcb_get_property_reply(
        w.connection, xcb_get_property(w.connection, 0, w.root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

void sendMoveResize(const X11Window &w, QPoint cursor, std::uint32_t direction)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w.window;
    event.type = atom(w.connection, "_NET_WM_MOVERESIZE");
    event.data.data32[0] = std::uint32_t(cursor.x());
    event.data.data32[1] = std::uint32_t(cursor.y());
    event.data.data32[2] = direction;
    event.data.data32[3] = XCB_BUTTON_INDEX_1;
    event.data.data32[4] = 1; // sent by an ordinary application
    xcb_send_event(w.connection, 0, w.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(w.connection);
}

std::uint32_t moveResizeDirection(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge, right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge, bottom = edges & Qt::BottomEdge;
    if (top)
        return left ? 0 : right ? 2 : 1;
    if (bottom)
        return left ? 6 : right ? 4 : 5;
    if (right)
        return 3;
    if (left)
        return 7;
    return kMoveResizeMove;
}

} // namespace
#endif

bool startSystemDrag(QWindow *window, QPoint cursor, Qt::Edges edges)
{
    if (!window)
        return false;
#ifdef WENDIMORE_HAVE_XCB
    if (const X11Window w = x11Window(window); w.connection) {
        if (!windowManagerSupports(w, atom(w.connection, "_NET_WM_MOVERESIZE")))
            return false;
        // The button press gave this program the pointer (through XInput 2, which a core ungrab
        // leaves alone); while it holds it the window manager sees neither the pointer nor the
        // release, and its loop would outlast the drag. Taking and dropping a grab of our own
        // releases both kinds.
        window->setMouseGrabEnabled(true);
        window->setMouseGrabEnabled(false);
        xcb_ungrab_pointer(w.connection, XCB_CURRENT_TIME);
        // Our own position of the pointer, not Qt's: the caller may just have moved the window.
        sendMoveResize(w, cursor, moveResizeDirection(edges));
        return true;
    }
#endif
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

void endMissedSystemDrag(QWindow *window)
{
#ifdef WENDIMORE_HAVE_XCB
    if (const X11Window w = x11Window(window); w.connection)
        sendMoveResize(w, {}, kMoveResizeCancel);
#else
    Q_UNUSED(window);
#endif
}

bool takeBackSystemDrag(QWindow *window)
{
    if (!window)
        return false;
#ifdef WENDIMORE_HAVE_XCB
    if (const X11Window w = x11Window(window); w.connection) {
        // A grab fails exactly while another client holds the pointer. Qt's own grab cannot tell:
        // it reports success whenever the server answers. Ours is only a question, dropped at once.
        auto reply = owned(xcb_grab_pointer_reply(w.connection,
                                                  xcb_grab_pointer(w.connection, 0, w.window, 0, XCB_GRAB_MODE_ASYNC,
                                                                   XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE,
                                                                   XCB_CURSOR_NONE, XCB_CURRENT_TIME),
                                                  nullptr));
        if (!reply || reply->status != XCB_GRAB_STATUS_SUCCESS)
            return false;
        xcb_ungrab_pointer(w.connection, XCB_CURRENT_TIME);
    }
#endif
    window->setMouseGrabEnabled(true);
    endMissedSystemDrag(window);
    return true;
}

} // namespace wendimore
