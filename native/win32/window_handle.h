// SPDX-License-Identifier: MIT
#pragma once
// The Win32 window behind a QWindow, for the few calls Qt does not make itself.
#include <windows.h>

#include <QGuiApplication>
#include <QWindow>

namespace wendimore {

// The window's HWND once Qt's Windows platform has made it; none before, and none on another
// platform (the offscreen one of the tests has ids of its own that are no windows).
inline HWND windowHandleOf(QWindow *window)
{
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(window->winId());
}

} // namespace wendimore
