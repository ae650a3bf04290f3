// SPDX-License-Identifier: MIT
#pragma once
// No window of ours grows past the bounding size of the whole desktop (every screen together),
// whatever asks for the size: a file, a field, the wheel, maximising or the window manager.
// Larger windows only cost memory (a surface of gigabytes) and time, and nobody could see them.
#include <QSize>

class QWidget;

namespace wendimore {

QSize desktopBoundingSize();
// A side of a window bounded to 1 .. the desktop's bounding width or height.
int boundedWidth(int width);
int boundedHeight(int height);
// Makes the desktop's bounding size the window's maximum size, which every resize and the window
// manager respect, and keeps it so when screens come, go or change.
void limitToDesktop(QWidget *window);

} // namespace wendimore
