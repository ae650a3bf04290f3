// SPDX-License-Identifier: MIT
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <gtest/gtest.h>

using namespace wendimore;

// The handler only wakes the event loop: the request (a save that may show a message box) runs
// there, once, however many signals follow while it runs.
TEST(TerminationSignals, TheFirstSignalRunsTheRequestOnceInTheEventLoop)
{
    int argc = 1;
    char name[] = "wendimore_unit_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    int requests = 0;
    ASSERT_TRUE(watchTerminationSignals(&app, [&] { ++requests; }));

    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        std::raise(number);
        EXPECT_EQ(requests, 0) << "signal " << number << " ran the request inside its handler";
    }
    const QDeadlineTimer deadline(20000);
    while (requests == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(requests, 1);

    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, SIG_DFL);
}
