// SPDX-License-Identifier: MIT
#pragma once
// The values the loader reads for the start-up of the clock window, which does not exist yet when
// the settings are loaded; the clock window takes them once, when it is created.
#include "settings/clock_settings.h"

#include <QRect>

namespace wendimore {

struct ProcessValues {
    QRect clockStartBounds{optionSetting("Left0").defaultValue, optionSetting("Top0").defaultValue,
                           optionSetting("Width0").defaultValue, optionSetting("Height0").defaultValue};
    bool showBothAtStart = optionSetting("ShowBoth9").defaultValue != 0;
    bool maximizeAtStart = optionSetting("Maximize9").defaultValue != 0;
};

ProcessValues &processValues();

} // namespace wendimore
