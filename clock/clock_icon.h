// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>

namespace wendimore {

// The program's icon: the factory face at ten past ten, drawn by the clock's own renderer.
QIcon clockIcon();

} // namespace wendimore
