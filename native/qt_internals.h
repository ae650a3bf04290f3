// SPDX-License-Identifier: MIT
#pragma once
// What the program counts on Qt doing inside, beyond what Qt documents, kept in one place and
// checked against Qt 6.4.2. tests/x11/test_qt_internals.cpp fails where a Qt upgrade changes any of
// it:
// - Qt's X11 platform writes first in a window's _NET_WM_WINDOW_TYPE the types a private dynamic
//   property names, before those it derives from the flags, each time it writes the property (a
//   flag change, a native window made afresh). Qt::Window | Qt::FramelessWindowHint gives no way
//   round it: Qt lists KDE's override type first for any frameless window.
// - Qt's X11 platform keeps the states written onto an unmapped window's _NET_WM_STATE when it
//   shows the window, adding its own (native/x11/window_kind.cpp).
// - Qt's X11 platform follows the compositing manager's selection itself, so the server sends the
//   program XFixes selection events for _NET_WM_CM_Sn, which pass the application's native event
//   filters.
// - An expose event still carries the exposed region, which Qt 6 deprecates.
#include <QAbstractNativeEventFilter>
#include <QRegion>

#include <cstdint>
#include <functional>

class QExposeEvent;
class QWindow;

namespace wendimore {

// Window types as Qt's X11 platform numbers them for that property.
enum X11WindowType : int {
    kX11NormalType = 0x01,
    kX11DialogType = 0x80,
};

// Has Qt's X11 platform write `types` (X11WindowType values or-ed) first in the window's
// _NET_WM_WINDOW_TYPE, now and whenever it writes the property again. Changes nothing visible
// elsewhere; does nothing where the types are already those.
void setLeadingX11WindowTypes(QWindow *window, int types);

// While it exists, calls `ownerChanged` with whether `selection` (the atom of a compositing
// manager's selection) has an owner each time its owner changes, as the XFixes selection events
// that Qt has the server send report it; `selectionNotify` is the XFixes extension's first event.
class CompositingSelectionEvents : public QAbstractNativeEventFilter {
public:
    CompositingSelectionEvents(std::uint8_t selectionNotify, std::uint32_t selection,
                               std::function<void(bool)> ownerChanged);
    ~CompositingSelectionEvents() override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::uint8_t m_selectionNotify;
    std::uint32_t m_selection;
    std::function<void(bool)> m_ownerChanged;
};

// The part of the window that `event` says the system exposed.
QRegion exposedRegion(const QExposeEvent &event);

} // namespace wendimore
