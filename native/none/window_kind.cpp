// SPDX-License-Identifier: MIT
#include "native/window_kind.h"

#include <QWindow>

namespace wendimore {

// Neither call touches the window, so calling them repeatedly or with null is harmless.
void presentAsOrdinaryWindow(QWindow *window)
{
    Q_UNUSED(window);
}

void presentAsFloatingWindow(QWindow *window)
{
    Q_UNUSED(window);
}

} // namespace wendimore
