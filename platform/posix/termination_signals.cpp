// SPDX-License-Identifier: MIT
#include "platform/termination_signals.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wendimore {

namespace {

// Turns termination signals into a callback run by the event loop. The handler writes the signal
// number as one byte to signalPipe[1], and a notifier on signalPipe[0] wakes the loop to read it.
// The pair is global because a signal handler receives no context pointer.
int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    const char byte = char(number);
    // Only async-signal-safe work here: the request is answered in the event loop.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

bool watchTerminationSignals(QObject *owner, std::function<void()> onRequest)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, onRequest = std::move(onRequest)] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        // Switched off before the callback, so a second signal cannot start it again from a nested
        // event loop.
        notifier->setEnabled(false);
        onRequest();
    });
    // Handlers go in last: before the pair exists, a write would go to descriptor -1 and the
    // request would be lost.
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
    return true;
}

} // namespace wendimore
