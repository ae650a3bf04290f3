#include "platform/x11_connection.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef WENDIMORE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#endif

namespace wendimore {

xcb_connection_t *x11ConnectionOf(const QWindow *window)
{
#ifdef WENDIMORE_HAVE_XCB
    if (!qGuiApp || !window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    Q_UNUSED(window);
    return nullptr;
#endif
}

} // namespace wendimore
