// SPDX-License-Identifier: MIT
#pragma once
// The system's request that the program end: SIGTERM, SIGINT and SIGHUP on POSIX, the console's
// close and break events on Windows (a log-off reaches a windowed program as the session
// manager's commit request instead).
#include <functional>

class QObject;

namespace wendimore {

// From now on, the first such request runs onRequest once, in owner's thread and event loop,
// never inside the signal handler. onRequest is expected to end the process; later requests are
// ignored while it runs. Returns false when the watch could not be set up.
bool watchTerminationSignals(QObject *owner, std::function<void()> onRequest);

} // namespace wendimore
