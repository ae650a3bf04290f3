// SPDX-License-Identifier: MIT
#include "platform/shell.h"

namespace wendimore {

namespace {

// Lets setShell put another shell in place of the system one; only the pointer is kept, and
// shell() reads it afresh at each call.
Shell *&replacement()
{
    static Shell *installed = nullptr;
    return installed;
}

} // namespace

Shell &shell() { return replacement() ? *replacement() : systemShell(); }

void setShell(Shell *shellReplacement) { replacement() = shellReplacement; }

} // namespace wendimore
