// SPDX-License-Identifier: MIT
#pragma once
// Choices about the connection to the display and the session bus, made before the application
// object exists.

namespace wendimore {

// Window pixels go to the X server through the socket rather than shared memory: with shared
// memory Qt waits for the server to finish the last transfer before every paint, a blocking round
// trip on each tick, while a tick sends only a few thousand pixels. A choice the user made in the
// environment stands.
void prepareDisplayConnection();

// Where no session bus is named (DBUS_SESSION_BUS_ADDRESS unset and no bus socket in
// XDG_RUNTIME_DIR), D-Bus would start a bus daemon of its own for the X display through
// dbus-launch, which lives on after the clock has ended. The address is set to one that connects
// nowhere instead, so the features that need the bus (the status icon's notifier, the file
// manager's D-Bus interface) fall back as they do without a bus. Programs the clock starts inherit
// the setting.
void prepareSessionBus();

// Whether windows need a display server that the environment names (X11 or Wayland). On Windows
// the desktop is always there and nothing names it.
bool displayServerNeeded();

} // namespace wendimore
