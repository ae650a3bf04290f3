// SPDX-License-Identifier: MIT
#include "native/window_kind.h"

#include <QWindow>

#include "native/qt_internals.h"
#include "native/x11/x11_connection.h"
#include "native/x11/x11_replies.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace wendimore {

namespace {

// Leaves the taskbar and the pager out of the window's states: written into the property while
// the window is unmapped (Qt keeps them as it maps it: native/qt_internals.h), asked of the window
// manager once it is mapped.
void skipTaskbarAndPager(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!attributes || !geometry)
        return;
    if (attributes->map_state == XCB_MAP_STATE_UNMAPPED) {
        std::vector<xcb_atom_t> states;
        auto reply
            = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            states.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
        }
        for (xcb_atom_t a : skip)
            if (std::find(states.begin(), states.end(), a) == states.end())
                states.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, std::uint32_t(states.size()),
                            states.data());
    } else {
        sendToWindowManager(c, geometry->root, window, state,
                            {1 /* add */, skip[0], skip[1], 1 /* sent by an ordinary application */, 0});
    }
    xcb_flush(c);
}

} // namespace

void presentAsOrdinaryWindow(QWindow *window)
{
    xcb_connection_t *c = window ? x11ConnectionOf(window) : nullptr;
    if (!c)
        return;
    setLeadingX11WindowTypes(window, kX11NormalType);
    skipTaskbarAndPager(c, xcb_window_t(window->winId()));
}

void presentAsFloatingWindow(QWindow *window)
{
    if (window && x11ConnectionOf(window))
        setLeadingX11WindowTypes(window, kX11NormalType | kX11DialogType);
}

} // namespace wendimore
