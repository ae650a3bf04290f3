// SPDX-License-Identifier: MIT
#include "platform/window_topmost.h"

#include "platform/window_handle_win32.h"

namespace wendimore {

void setSystemTopmost(QWindow *window, bool topmost)
{
    // The flags make SetWindowPos ignore the zero position and size, and leave an owner window's
    // place in the stacking order alone.
    if (const HWND hwnd = windowHandleOf(window))
        SetWindowPos(hwnd, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

} // namespace wendimore
