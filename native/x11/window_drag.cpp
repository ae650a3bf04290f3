// SPDX-License-Identifier: MIT
#include "native/window_drag.h"

#include <QWindow>

#include "native/x11/x11_connection.h"
#include "native/x11/x11_replies.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace wendimore {

namespace {

// Directions of _NET_WM_MOVERESIZE.
constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kMoveResizeCancel = 11;

struct X11Window {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::uint16_t width = 0, height = 0; // as the X server has it
};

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
    w.width = geometry->width;
    w.height = geometry->height;
    return w;
}

// Asked afresh at every drag: a window manager may have started or ended since the last one.
bool windowManagerSupports(const X11Window &w, xcb_atom_t wanted)
{
    const xcb_atom_t supported = internAtom(w.connection, "_NET_SUPPORTED");
    auto reply = owned(xcb_get_property_reply(
        w.connection, xcb_get_property(w.connection, 0, w.root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// The name the running window manager gives itself (_NET_WM_NAME of its check window), or "".
std::string windowManagerName(const X11Window &w)
{
    const xcb_atom_t check = internAtom(w.connection, "_NET_SUPPORTING_WM_CHECK");
    auto checkReply = owned(xcb_get_property_reply(
        w.connection, xcb_get_property(w.connection, 0, w.root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!checkReply || checkReply->format != 32 || xcb_get_property_value_length(checkReply.get()) < 4)
        return {};
    const xcb_window_t wm = *static_cast<const xcb_window_t *>(xcb_get_property_value(checkReply.get()));
    const xcb_atom_t name = internAtom(w.connection, "_NET_WM_NAME");
    auto nameReply = owned(xcb_get_property_reply(
        w.connection, xcb_get_property(w.connection, 0, wm, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!nameReply || nameReply->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(nameReply.get())),
                       std::size_t(xcb_get_property_value_length(nameReply.get())));
}

// On an Xwayland: compositors whose X window manager places X windows itself, known by the name it
// gives itself.
Placement xwaylandPlacement(const X11Window &w)
{
    const std::string windowManager = windowManagerName(w);
    if (windowManager == "Weston WM")
        return Placement::Compositor;
    if (windowManager == "wlroots wm")
        return Placement::CompositorCentring;
    return Placement::Asked;
}

bool leftButtonHeld(const X11Window &w)
{
    auto pointer = owned(xcb_query_pointer_reply(w.connection, xcb_query_pointer(w.connection, w.window), nullptr));
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1);
}

std::optional<QPoint> screenPosition(const X11Window &w)
{
    auto reply = owned(xcb_translate_coordinates_reply(
        w.connection, xcb_translate_coordinates(w.connection, w.window, w.root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

void sendMoveResize(const X11Window &w, QPoint cursor, std::uint32_t direction)
{
    sendToWindowManager(w.connection, w.root, w.window, internAtom(w.connection, "_NET_WM_MOVERESIZE"),
                        {std::uint32_t(cursor.x()), std::uint32_t(cursor.y()), direction, XCB_BUTTON_INDEX_1,
                         1 /* sent by an ordinary application */});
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

// Whether the window is shown by an Xwayland, known without a request to the server: the clock's
// bounds ask for their placement at every change, hundreds of times in a burst of wheel notches.
bool onXwayland(QWindow *window)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    return connection && isXwayland(connection);
}

} // namespace

Placement windowPlacement(QWindow *window)
{
    if (!onXwayland(window))
        return Placement::Asked;
    const X11Window w = x11Window(window);
    return w.connection ? xwaylandPlacement(w) : Placement::Asked;
}

DragWay dragWay(QWindow *window)
{
    if (!onXwayland(window))
        return DragWay::WindowManager;
    const X11Window w = x11Window(window);
    if (!w.connection)
        return DragWay::WindowManager;
    return xwaylandPlacement(w) == Placement::Asked ? DragWay::Program : DragWay::Compositor;
}

std::optional<QPoint> windowScreenPosition(QWindow *window)
{
    if (const X11Window w = x11Window(window); w.connection)
        return screenPosition(w);
    return std::nullopt;
}

void learnScreenPosition(QWindow *window)
{
    const X11Window w = x11Window(window);
    if (!w.connection)
        return;
    const std::optional<QPoint> place = screenPosition(w);
    if (!place)
        return;
    // A sent configure event is taken at its word (a real one only says where the window is in
    // its parent, the frame), and only the program's own connection listens for it.
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = w.window;
    event.window = w.window;
    event.above_sibling = XCB_WINDOW_NONE;
    event.x = std::int16_t(place->x());
    event.y = std::int16_t(place->y());
    event.width = w.width;
    event.height = w.height;
    xcb_send_event(w.connection, 0, w.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&event));
    xcb_flush(w.connection);
}

bool startSystemDrag(QWindow *window, QPoint cursor, Qt::Edges edges)
{
    if (!window)
        return false;
    if (const X11Window w = x11Window(window); w.connection) {
        if (!windowManagerSupports(w, internAtom(w.connection, "_NET_WM_MOVERESIZE")) || !leftButtonHeld(w))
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
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

void endMissedSystemDrag(QWindow *window)
{
    if (const X11Window w = x11Window(window); w.connection)
        sendMoveResize(w, {}, kMoveResizeCancel);
}

bool takeBackSystemDrag(QWindow *window)
{
    if (!window)
        return false;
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
    window->setMouseGrabEnabled(true);
    endMissedSystemDrag(window);
    return true;
}

} // namespace wendimore
