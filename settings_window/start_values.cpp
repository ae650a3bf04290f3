// SPDX-License-Identifier: MIT
#include "settings_window/start_values.h"

namespace wendimore {

ProcessValues &processValues()
{
    static ProcessValues values;
    return values;
}

} // namespace wendimore
