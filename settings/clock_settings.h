#pragma once
// The clock settings: every key of the settings file with its section, value form, default and
// range, and the orders in which the loader and the saver walk them. The controls that hold the
// values are bound to the keys by the settings window when it is built.
#include "platform/colour.h"

#include <QRect>
#include <span>
#include <string_view>

namespace wendimore {

enum class ValueForm { Boolean, Integer, Colour };

// What holds a setting's live value.
enum class Holder {
    CheckBox,      // checked state of a check box
    RadioButton,   // checked state of a radio button
    SpinEdit,      // Value of a spin field
    ColourPanel,   // colour of a colour panel
    RadioGroup,    // item index of a radio group
    PageControl,   // active page index
    MenuTick,      // tick of a clock menu item; read into a start-up value
    ClockBounds,   // the clock window's bounds; read into ClockStartBounds
};

struct SettingDef {
    std::string_view key;
    ValueForm form;
    Holder holder;
    int defaultValue;   // for colours the colour value
    int minValue = 0;   // spin fields only
    int maxValue = 0;
};

// Section OPTION, in the order the saver writes it.
std::span<const SettingDef> optionSettings();
const SettingDef *findOptionSetting(std::string_view key);

// The keys whose controls the loader sets, in the order it sets them (handler chains depend on it).
std::span<const std::string_view> controlLoadOrder();

inline constexpr std::string_view kVersionText = "V1.1";
inline constexpr std::string_view kSectionProgram = "PROGRAM";
inline constexpr std::string_view kSectionPosition = "POSITION";
inline constexpr std::string_view kSectionOption = "OPTION";

// The process-wide values shared by the two windows.
struct ProcessValues {
    QRect clockStartBounds{0, 0, 200, 200}; // Left0, Top0, Width0, Height0 exactly as loaded
    bool showBothAtStart = true;
    bool maximizeAtStart = false;
    int alphaStep = 1;      // direction of the gradual translucency, +1 or -1
};

ProcessValues &processValues();

} // namespace wendimore
