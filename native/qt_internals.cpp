// SPDX-License-Identifier: MIT
// Checked against Qt 6.4.2 (src/plugins/platforms/xcb/qxcbwindow.cpp, qxcbscreen.cpp).
#include "native/qt_internals.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QVariant>
#include <QWindow>

#include <utility>

namespace wendimore {

namespace {

// The dynamic property through which Qt's X11 platform takes the window types it writes first.
constexpr char kWindowTypeProperty[] = "_q_xcb_wm_window_type";

// The XFixes selection event, as the protocol lays it out.
struct SelectionNotify {
    std::uint8_t responseType;
    std::uint8_t subtype;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint32_t owner;
    std::uint32_t selection;
};

} // namespace

void setLeadingX11WindowTypes(QWindow *window, int types)
{
    if (window->property(kWindowTypeProperty).toInt() == types)
        return;
    window->setProperty(kWindowTypeProperty, types);
    // Qt writes the types whenever the flags change and whenever it makes the native window
    // again; have it write them now, with a flag that changes nothing else on X11.
    const Qt::WindowFlags flags = window->flags();
    window->setFlags(flags ^ Qt::WindowContextHelpButtonHint);
    window->setFlags(flags);
}

CompositingSelectionEvents::CompositingSelectionEvents(std::uint8_t selectionNotify, std::uint32_t selection,
                                                       std::function<void(bool)> ownerChanged)
    : m_selectionNotify(selectionNotify), m_selection(selection), m_ownerChanged(std::move(ownerChanged))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CompositingSelectionEvents::~CompositingSelectionEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CompositingSelectionEvents::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const SelectionNotify *>(message);
    if ((event->responseType & 0x7F) == m_selectionNotify && event->selection == m_selection)
        m_ownerChanged(event->owner != 0);
    return false;
}

QRegion exposedRegion(const QExposeEvent &event)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event.region();
    QT_WARNING_POP
}

} // namespace wendimore
