// SPDX-License-Identifier: MIT
#include "native/x11/x11_connection.h"

#include <QGuiApplication>
#include <QWindow>

#include "native/x11/x11_replies.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#ifdef WENDIMORE_XCB_RANDR
#include <xcb/randr.h>
#endif

#include <string>

namespace wendimore {

xcb_connection_t *x11ConnectionOf(const QWindow *window)
{
    return window && window->handle() ? x11Connection() : nullptr;
}

xcb_connection_t *x11Connection()
{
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
}

namespace {

// Whether the X server is an Xwayland, a Wayland compositor's X server. Newer ones say so by an
// extension of that name; all of them name their RandR outputs XWAYLAND0, XWAYLAND1, ...
bool serverIsXwayland(xcb_connection_t *c)
{
    static const char kName[] = "XWAYLAND";
    auto extension = owned(
        xcb_query_extension_reply(c, xcb_query_extension(c, std::uint16_t(std::strlen(kName)), kName), nullptr));
    if (extension && extension->present)
        return true;
#ifdef WENDIMORE_XCB_RANDR
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    auto version = owned(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 3), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 3))
        return false;
    auto resources = owned(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, screen->root), nullptr));
    if (!resources)
        return false;
    const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        auto info = owned(xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp), nullptr));
        if (!info)
            continue;
        const std::string name(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get())),
                               std::size_t(xcb_randr_get_output_info_name_length(info.get())));
        if (name.rfind(kName, 0) == 0)
            return true;
    }
#endif
    return false;
}

} // namespace

// Answered once per connection: what kind of server it is does not change.
bool isXwayland(xcb_connection_t *c)
{
    static xcb_connection_t *asked = nullptr;
    static bool answer = false;
    if (c != asked) {
        answer = serverIsXwayland(c);
        asked = c;
    }
    return answer;
}

} // namespace wendimore
