// SPDX-License-Identifier: MIT
#include "native/compositing.h"

#include <QWindow>

#include "native/qt_internals.h"
#include "native/x11/x11_connection.h"
#include "native/x11/x11_replies.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace wendimore {

// The selection of the compositing manager of screen `screen`.
xcb_atom_t managerSelection(xcb_connection_t *connection, int screen)
{
    // The selection is per screen: screen 0 gives "_NET_WM_CM_S0", screen 1 "_NET_WM_CM_S1".
    return internAtom(connection, ("_NET_WM_CM_S" + std::to_string(screen)).c_str());
}

// Waits for the server's answer; a failed request counts as no owner.
bool selectionOwned(xcb_connection_t *connection, xcb_atom_t selection)
{
    auto owner
        = owned(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

// Takes no window, so it can be asked before one exists; it therefore looks at screen 0 only.
bool compositingManagerRunning()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_atom_t selection = managerSelection(connection, 0);
    // On an Xwayland the selection's owner doesn't matter and isn't asked for.
    return isXwayland(connection) || (selection != XCB_ATOM_NONE && selectionOwned(connection, selection));
}

Compositing::Compositing(QWindow *window, QObject *parent) : QObject(parent)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection)
        return;
    // The screen whose selection counts is the one the window's root belongs to.
    const auto id = xcb_window_t(window->winId());
    auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return;
    int screen = 0;
    // The index advances with the iterator, so a window on the second root leaves 1 in `screen`.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it), ++screen)
        if (it.data->root == geometry->root)
            break;
    const xcb_atom_t selection = managerSelection(connection, screen);
    if (selection == XCB_ATOM_NONE)
        return;
    // Set before the event listener exists, since ownerChanged() combines it with each reported
    // owner.
    m_alwaysComposited = isXwayland(connection);
    // The starting state is read here without emitting changed(); later changes arrive through
    // ownerChanged().
    m_active = m_alwaysComposited || selectionOwned(connection, selection);
    static const char kXFixes[] = "XFIXES";
    // The length leaves out the terminating zero: 6 bytes for "XFIXES".
    const auto xfixes = owned(xcb_query_extension_reply(
        connection, xcb_query_extension(connection, std::uint16_t(sizeof kXFixes - 1), kXFixes), nullptr));
    // Qt has the server report the selection's owners (native/qt_internals.h).
    if (xfixes && xfixes->present)
        m_events = std::make_unique<CompositingSelectionEvents>(xfixes->first_event, selection,
                                                                [this](bool owned) { ownerChanged(owned); });
}

Compositing::~Compositing() = default;

// Reports that leave the state as it was are dropped: on an Xwayland m_active stays true whoever
// owns the selection.
void Compositing::ownerChanged(bool owned)
{
    const bool active = m_alwaysComposited || owned;
    if (active == m_active)
        return;
    // Stored at once, while the signal waits for the event loop and reads m_active only then:
    // going from true to false and back before that emits changed(true) twice.
    m_active = active;
    // Out of the event filter: the receiver may change the window at once.
    QMetaObject::invokeMethod(
        this, [this] { emit changed(m_active); }, Qt::QueuedConnection);
}

// Waits for the server's answer; without a connection or an answer the window counts as having no
// alpha.
bool windowHasAlpha(QWindow *window)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    auto attributes
        = owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!attributes)
        return false;
    // The attributes name only the visual's id; its depth is that of the list holding it, so the
    // screens' depths are searched until the id turns up.
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == attributes->visual)
                    return depth.data->depth == 32 && visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
    return false;
}

} // namespace wendimore
