// SPDX-License-Identifier: MIT
#pragma once
// Small helpers for the X requests of platform/; included only where xcb is built in.
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace wendimore {

// An xcb reply, freed when it goes out of scope.
template <typename T> std::unique_ptr<T, decltype(&std::free)> owned(T *reply) { return {reply, &std::free}; }

// The atom of that name, made where it does not exist yet.
inline xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    auto reply
        = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Asks the window manager something about `window` (an EWMH client message of `type` to the root
// `root`, as an ordinary application sends it); it leaves with the connection's next flush.
inline void sendToWindowManager(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                                const std::array<std::uint32_t, 5> &data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    for (std::size_t i = 0; i < data.size(); ++i)
        event.data.data32[i] = data[i];
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

} // namespace wendimore
