// SPDX-License-Identifier: MIT
#include "native/compositing.h"

#include "native/qt_internals.h"

#include <QWindow>

namespace wendimore {

// Follows no compositing manager: the watcher ignores its window and owner changes, and both
// queries answer false for any window.
Compositing::Compositing(QWindow *, QObject *parent) : QObject(parent) { }

Compositing::~Compositing() = default;

void Compositing::ownerChanged(bool) { }

bool windowHasAlpha(QWindow *) { return false; }

bool compositingManagerRunning() { return false; }

} // namespace wendimore
