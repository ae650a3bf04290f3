// SPDX-License-Identifier: MIT
#include "ui/screen_bounds.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace wendimore {

// Keeps window sizes within the desktop, taken as the bounding box of the primary screen's virtual
// desktop. The two clamping functions bound a single number at the moment of the call, while
// limitToDesktop sets a window's maximum size and keeps it current as screens change.
QSize desktopBoundingSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without any screen there is nothing to show on; the largest size a window system takes.
    if (!screen)
        return QSize(32767, 32767);
    const QSize size = screen->virtualGeometry().size();
    // At least 1 each way, because std::clamp in the callers needs an upper bound no lower than 1.
    return QSize(std::max(1, size.width()), std::max(1, size.height()));
}

int boundedWidth(int width) { return std::clamp(width, 1, desktopBoundingSize().width()); }

int boundedHeight(int height) { return std::clamp(height, 1, desktopBoundingSize().height()); }

void limitToDesktop(QWidget *window)
{
    window->setMaximumSize(desktopBoundingSize());
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    const QPointer<QWidget> guarded(window);
    const auto follow = [guarded] {
        if (guarded)
            guarded->setMaximumSize(desktopBoundingSize());
    };
    const auto watch = [window, follow](QScreen *screen) {
        QObject::connect(screen, &QScreen::virtualGeometryChanged, window, follow);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(app, &QGuiApplication::screenAdded, window, [watch, follow](QScreen *screen) {
        // A new screen needs its own connection, and follow() applies the new bounds at once.
        watch(screen);
        follow();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, window, follow);
}

} // namespace wendimore
