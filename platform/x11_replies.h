// SPDX-License-Identifier: MIT
#pragma once
// Small helpers for the X requests of platform/; included only where xcb is built in.
#include <xcb/xcb.h>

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

} // namespace wendimore
