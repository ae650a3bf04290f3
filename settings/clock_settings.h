// SPDX-License-Identifier: MIT
#pragma once
// The clock settings: every key of the settings file with its section, value form, holder, default
// and range, in the order the saver writes them, and the step at which the loader sets each. The
// controls that hold the values are bound to the keys by the settings window when it is built.
#include "base/colour.h"

#include <array>
#include <span>
#include <string_view>

namespace wendimore {

inline constexpr std::string_view kSectionProgram = "PROGRAM";
inline constexpr std::string_view kSectionPosition = "POSITION";
inline constexpr std::string_view kSectionOption = "OPTION";

enum class ValueForm {
    Boolean,
    Integer,
    Colour
};

// What holds a setting's live value.
enum class Holder {
    CheckBox,    // checked state of a check box
    RadioButton, // checked state of a radio button
    SpinEdit,    // Value of a spin field
    ColourPanel, // colour of a colour panel
    RadioGroup,  // item index of a radio group
    PageControl, // active page index
    MenuTick,    // tick of a clock menu item; read into a start-up value
    ClockBounds, // the clock window's bounds; read into ClockStartBounds
};

// The loader sets the values step by step, each step in the table's order; handler chains depend on
// it. The background's mode and colour come before the random-colour switch, unlike the file's
// order, so that the mode's handler sees the colour it keys on.
enum class LoadStep {
    StartBounds,    // read into ClockStartBounds, then shown in the size fields
    Face,           // hands, dial marks and frame
    BackgroundMode, // transparent or coloured, and the colour
    RandomColour,   // the random switch and its period
    Rest,
};
inline constexpr std::array kLoadSteps{LoadStep::StartBounds, LoadStep::Face, LoadStep::BackgroundMode,
                                       LoadStep::RandomColour, LoadStep::Rest};

struct SettingDef {
    std::string_view key;
    std::string_view section;
    ValueForm form;
    Holder holder;
    LoadStep step;
    int defaultValue; // for colours the colour value
    int minValue = 0; // spin fields only
    int maxValue = 0;
};

// Section OPTION, in the order the saver writes it. These defaults are also the factory settings.
inline constexpr auto kOptionSettings = [] {
    using F = ValueForm;
    using H = Holder;
    using S = LoadStep;
    const std::string_view O = kSectionOption;
    constexpr int kRed = int(rgbColour(255, 0, 0));
    constexpr int kLime = int(rgbColour(0, 255, 0));
    constexpr int kBlue = int(rgbColour(0, 0, 255));
    constexpr int kGray = int(clGray);
    constexpr int kFrameBlue = int(rgbColour(79, 191, 255));
    constexpr int kWhite = int(clWhite);
    return std::array{
        // clang-format off
        SettingDef{"Left0",             O, F::Integer, H::ClockBounds, S::StartBounds,    0},
        SettingDef{"Top0",              O, F::Integer, H::ClockBounds, S::StartBounds,    0},
        SettingDef{"Width0",            O, F::Integer, H::ClockBounds, S::StartBounds,    200},
        SettingDef{"Height0",           O, F::Integer, H::ClockBounds, S::StartBounds,    200},
        SettingDef{"Reverse1",          O, F::Boolean, H::CheckBox,    S::Face,           1},
        SettingDef{"Length1",           O, F::Integer, H::SpinEdit,    S::Face,           85, 1, 99},
        SettingDef{"Width1",            O, F::Integer, H::SpinEdit,    S::Face,           5, 1, 99},
        SettingDef{"Color1",            O, F::Colour,  H::ColourPanel, S::Face,           kRed},
        SettingDef{"Reverse2",          O, F::Boolean, H::CheckBox,    S::Face,           0},
        SettingDef{"Length2",           O, F::Integer, H::SpinEdit,    S::Face,           80, 1, 99},
        SettingDef{"Width2",            O, F::Integer, H::SpinEdit,    S::Face,           10, 1, 99},
        SettingDef{"Color2",            O, F::Colour,  H::ColourPanel, S::Face,           kLime},
        SettingDef{"Reverse3",          O, F::Boolean, H::CheckBox,    S::Face,           0},
        SettingDef{"Length3",           O, F::Integer, H::SpinEdit,    S::Face,           40, 1, 99},
        SettingDef{"Width3",            O, F::Integer, H::SpinEdit,    S::Face,           20, 1, 99},
        SettingDef{"Color3",            O, F::Colour,  H::ColourPanel, S::Face,           kBlue},
        SettingDef{"Show4",             O, F::Boolean, H::CheckBox,    S::Face,           1},
        SettingDef{"Expand4",           O, F::Boolean, H::CheckBox,    S::Face,           0},
        SettingDef{"Length4",           O, F::Integer, H::SpinEdit,    S::Face,           15, 1, 99},
        SettingDef{"Width4",            O, F::Integer, H::SpinEdit,    S::Face,           5, 1, 99},
        SettingDef{"Color4",            O, F::Colour,  H::ColourPanel, S::Face,           kGray},
        SettingDef{"Show5",             O, F::Boolean, H::CheckBox,    S::Face,           1},
        SettingDef{"Show51",            O, F::Boolean, H::RadioButton, S::Face,           1},
        SettingDef{"Show52",            O, F::Boolean, H::RadioButton, S::Face,           0},
        SettingDef{"Show53",            O, F::Boolean, H::RadioButton, S::Face,           0},
        SettingDef{"Width5",            O, F::Integer, H::SpinEdit,    S::Face,           15, 1, 99},
        SettingDef{"Color5",            O, F::Colour,  H::ColourPanel, S::Face,           kFrameBlue},
        SettingDef{"Random7",           O, F::Boolean, H::CheckBox,    S::RandomColour,   0},
        SettingDef{"Random71",          O, F::Integer, H::SpinEdit,    S::RandomColour,   10, 1, 60},
        SettingDef{"TransParent7",      O, F::Boolean, H::RadioButton, S::BackgroundMode, 0},
        SettingDef{"SetColor7",         O, F::Boolean, H::RadioButton, S::BackgroundMode, 1},
        SettingDef{"Color7",            O, F::Colour,  H::ColourPanel, S::BackgroundMode, kWhite},
        SettingDef{"Brush8",            O, F::Integer, H::RadioGroup,  S::Rest,           0},
        SettingDef{"AlphaBlend62",      O, F::Boolean, H::CheckBox,    S::Rest,           0},
        SettingDef{"AlphaBlendValue62", O, F::Integer, H::SpinEdit,    S::Rest,           50, 1, 99},
        SettingDef{"AlphaBlend63",      O, F::Boolean, H::CheckBox,    S::Rest,           0},
        SettingDef{"StayOnTop9",        O, F::Boolean, H::CheckBox,    S::Rest,           0},
        SettingDef{"Square9",           O, F::Boolean, H::CheckBox,    S::Rest,           0},
        SettingDef{"ShowHint9",         O, F::Boolean, H::CheckBox,    S::Rest,           0},
        SettingDef{"ShowBoth9",         O, F::Boolean, H::MenuTick,    S::Rest,           1},
        SettingDef{"Maximize9",         O, F::Boolean, H::MenuTick,    S::Rest,           0},
        SettingDef{"LastPage1",         O, F::Integer, H::PageControl, S::Rest,           0},
        SettingDef{"LastPage2",         O, F::Integer, H::PageControl, S::Rest,           0},
        // clang-format on
    };
}();

// The row of a key named in code; a key the table lacks does not compile.
consteval const SettingDef &optionSetting(std::string_view key)
{
    for (const SettingDef &def : kOptionSettings)
        if (def.key == key)
            return def;
    throw "no such settings key";
}

// A key named in code, checked against the table when it compiles.
struct OptionKey {
    consteval OptionKey(const char *key) : def(&optionSetting(key)) { }
    // A row of the table, for code that walks it.
    explicit constexpr OptionKey(const SettingDef &row) : def(&row) { }
    const SettingDef *def;
};

} // namespace wendimore
