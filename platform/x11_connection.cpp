// SPDX-License-Identifier: MIT
#include "platform/x11_connection.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef WENDIMORE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#endif

namespace wendimore {

xcb_connection_t *x11ConnectionOf(const QWindow *window)
{
    return window && window->handle() ? x11Connection() : nullptr;
}

xcb_connection_t *x11Connection()
{
#ifdef WENDIMORE_HAVE_XCB
    if (!qGuiApp)
        return nullptr;
    // One application has one connection; a tick asks for it, so it is looked up once.
    static const QGuiApplication *lookedUpFor = nullptr;
    static xcb_connection_t *connection = nullptr;
    if (lookedUpFor != qGuiApp) {
        lookedUpFor = qGuiApp;
        const auto *x11 = QGuiApplication::platformName() == QLatin1String("xcb")
            ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
            : nullptr;
        connection = x11 ? x11->connection() : nullptr;
    }
    return connection;
#else
    return nullptr;
#endif
}

} // namespace wendimore
