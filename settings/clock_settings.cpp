#include "settings/clock_settings.h"

#include <algorithm>
#include <array>

namespace wendimore {

namespace {

using F = ValueForm;
using H = Holder;

constexpr int kRed = int(rgbColour(255, 0, 0));
constexpr int kLime = int(rgbColour(0, 255, 0));
constexpr int kBlue = int(rgbColour(0, 0, 255));
constexpr int kGray = int(clGray);
constexpr int kFrameBlue = int(rgbColour(79, 191, 255));
constexpr int kWhite = int(clWhite);

constexpr std::array kOption{
    SettingDef{"Left0", F::Integer, H::ClockBounds, 0},
    SettingDef{"Top0", F::Integer, H::ClockBounds, 0},
    SettingDef{"Width0", F::Integer, H::ClockBounds, 200},
    SettingDef{"Height0", F::Integer, H::ClockBounds, 200},
    SettingDef{"Reverse1", F::Boolean, H::CheckBox, 1},
    SettingDef{"Length1", F::Integer, H::SpinEdit, 85, 1, 99},
    SettingDef{"Width1", F::Integer, H::SpinEdit, 5, 1, 99},
    SettingDef{"Color1", F::Colour, H::ColourPanel, kRed},
    SettingDef{"Reverse2", F::Boolean, H::CheckBox, 0},
    SettingDef{"Length2", F::Integer, H::SpinEdit, 80, 1, 99},
    SettingDef{"Width2", F::Integer, H::SpinEdit, 10, 1, 99},
    SettingDef{"Color2", F::Colour, H::ColourPanel, kLime},
    SettingDef{"Reverse3", F::Boolean, H::CheckBox, 0},
    SettingDef{"Length3", F::Integer, H::SpinEdit, 40, 1, 99},
    SettingDef{"Width3", F::Integer, H::SpinEdit, 20, 1, 99},
    SettingDef{"Color3", F::Colour, H::ColourPanel, kBlue},
    SettingDef{"Show4", F::Boolean, H::CheckBox, 1},
    SettingDef{"Expand4", F::Boolean, H::CheckBox, 0},
    SettingDef{"Length4", F::Integer, H::SpinEdit, 15, 1, 99},
    SettingDef{"Width4", F::Integer, H::SpinEdit, 5, 1, 99},
    SettingDef{"Color4", F::Colour, H::ColourPanel, kGray},
    SettingDef{"Show5", F::Boolean, H::CheckBox, 1},
    SettingDef{"Show51", F::Boolean, H::RadioButton, 1},
    SettingDef{"Show52", F::Boolean, H::RadioButton, 0},
    SettingDef{"Show53", F::Boolean, H::RadioButton, 0},
    SettingDef{"Width5", F::Integer, H::SpinEdit, 15, 1, 99},
    SettingDef{"Color5", F::Colour, H::ColourPanel, kFrameBlue},
    SettingDef{"Random7", F::Boolean, H::CheckBox, 0},
    SettingDef{"Random71", F::Integer, H::SpinEdit, 10, 1, 60},
    SettingDef{"TransParent7", F::Boolean, H::RadioButton, 0},
    SettingDef{"SetColor7", F::Boolean, H::RadioButton, 1},
    SettingDef{"Color7", F::Colour, H::ColourPanel, kWhite},
    SettingDef{"Brush8", F::Integer, H::RadioGroup, 0},
    SettingDef{"AlphaBlend62", F::Boolean, H::CheckBox, 0},
    SettingDef{"AlphaBlendValue62", F::Integer, H::SpinEdit, 50, 1, 99},
    SettingDef{"AlphaBlend63", F::Boolean, H::CheckBox, 0},
    SettingDef{"StayOnTop9", F::Boolean, H::CheckBox, 0},
    SettingDef{"Square9", F::Boolean, H::CheckBox, 0},
    SettingDef{"ShowHint9", F::Boolean, H::CheckBox, 0},
    SettingDef{"ShowBoth9", F::Boolean, H::MenuTick, 1},
    SettingDef{"Maximize9", F::Boolean, H::MenuTick, 0},
    SettingDef{"LastPage1", F::Integer, H::PageControl, 0},
    SettingDef{"LastPage2", F::Integer, H::PageControl, 0},
};

// The loader sets the background's mode and colour before the random-colour switch, unlike the
// file's order, so that the mode's handler sees the colour it keys on.
constexpr auto kLoadOrder = std::to_array<std::string_view>({
    "Reverse1", "Length1", "Width1", "Color1",
    "Reverse2", "Length2", "Width2", "Color2",
    "Reverse3", "Length3", "Width3", "Color3",
    "Show4", "Expand4", "Length4", "Width4", "Color4",
    "Show5", "Show51", "Show52", "Show53", "Width5", "Color5",
    "TransParent7", "SetColor7", "Color7", "Random7", "Random71", "Brush8",
    "AlphaBlend62", "AlphaBlendValue62", "AlphaBlend63",
    "StayOnTop9", "Square9", "ShowHint9",
});

} // namespace

std::span<const SettingDef> optionSettings()
{
    return kOption;
}

const SettingDef *findOptionSetting(std::string_view key)
{
    const auto it = std::find_if(kOption.begin(), kOption.end(), [&](const SettingDef &d) { return d.key == key; });
    return it == kOption.end() ? nullptr : &*it;
}

std::span<const std::string_view> controlLoadOrder()
{
    return kLoadOrder;
}

ProcessValues &processValues()
{
    static ProcessValues values;
    return values;
}

} // namespace wendimore
