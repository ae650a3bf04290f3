// SPDX-License-Identifier: MIT
#pragma once
// Shows a frameless window at `geometry` on the test's X server and waits until the server has
// mapped it; returns whether it is exposed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace wendimore {

inline bool showFrameless(QWindow &window, const QRect &geometry)
{
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(geometry);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return window.isExposed();
}

} // namespace wendimore
