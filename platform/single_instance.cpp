// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QTimer>

namespace wendimore {

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

void SingleInstance::Raise()
{
    // After the answer: the caller waits for it, and showing windows may take a while.
    QTimer::singleShot(0, this, [this] {
        if (onRaise)
            onRaise();
    });
}

} // namespace wendimore
