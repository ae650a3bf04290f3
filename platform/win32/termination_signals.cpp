// SPDX-License-Identifier: MIT
#include "platform/termination_signals.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <utility>

#include <windows.h>

namespace wendimore {

namespace {

// Set once before the handler is installed, read only by it.
QObject *target = nullptr;
std::function<void()> request;
std::atomic_flag requested = ATOMIC_FLAG_INIT;

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT: break;
    default: return FALSE; // log-off and shutdown come to the windows as WM_QUERYENDSESSION
    }
    if (!requested.test_and_set() && target)
        QMetaObject::invokeMethod(
            target, [] { request(); }, Qt::QueuedConnection);
    // Returning would let the system end the process before the save; the request ends it.
    Sleep(INFINITE);
    return TRUE;
}

} // namespace

bool watchTerminationSignals(QObject *owner, std::function<void()> onRequest)
{
    target = owner;
    request = std::move(onRequest);
    return SetConsoleCtrlHandler(onConsoleEvent, TRUE) != FALSE;
}

} // namespace wendimore
