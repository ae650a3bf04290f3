// SPDX-License-Identifier: MIT
#include "native/window_pixels.h"

#include <QWindow>

namespace wendimore {

// Answers false whatever the image or area, and keeps nothing that would need forgetting.
bool putWindowPixels(QWindow *, const QImage &, const QRegion &, std::optional<QRgb>) { return false; }

void forgetWindowPixels(QWindow *) { }

} // namespace wendimore
