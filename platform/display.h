#pragma once
// Choices about the connection to the display, made before the application object exists.

namespace wendimore {

// Window pixels go to the X server through the socket rather than shared memory: with shared
// memory Qt waits for the server to finish the last transfer before every paint, a blocking round
// trip on each tick, while a tick sends only a few thousand pixels. A choice the user made in the
// environment stands.
void prepareDisplayConnection();

} // namespace wendimore
