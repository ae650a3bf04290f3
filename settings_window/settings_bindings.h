// SPDX-License-Identifier: MIT
#pragma once
// Binds each settings key to what holds its live value: a control of the settings window, or the
// clock window's bounds and menu ticks. The settings window fills it when it is built; the loader
// and the saver walk the settings table through it.
#include "settings/clock_settings.h"
#include "ui/controls.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace wendimore {

// A value that no control of the settings window holds: the clock window's bounds and menu ticks,
// or the start-up values while there is no clock window.
struct HeldValue {
    Holder kind; // MenuTick or ClockBounds
    std::function<std::int64_t()> read;
    std::function<void(std::int64_t)> write;
};

using ControlRef = std::variant<CheckBox *, RadioButton *, SpinEdit *, Panel *, RadioGroup *, PageControl *, HeldValue>;

Holder holderOf(const ControlRef &control);

class SettingsBindings {
public:
    void bind(OptionKey key, ControlRef control);
    const ControlRef *find(std::string_view key) const
    {
        const auto it = m_controls.find(key);
        return it == m_controls.end() ? nullptr : &it->second;
    }

    // The holder's current value as the settings file stores it (Boolean, Integer or colour).
    std::int64_t read(std::string_view key) const;
    // Sets the holder, with its own semantics (clamping, handlers on change).
    void write(std::string_view key, std::int64_t value) const;

    // What is wrong with the bindings, one line each: a key of the table bound to nothing or to a
    // holder of another kind, a key bound twice, or one that the table lacks. Empty when the loader and the saver can
    // rely on them.
    std::string mismatch() const;

private:
    std::map<std::string_view, ControlRef, std::less<>> m_controls;
    std::vector<std::string_view> m_boundTwice;
};

} // namespace wendimore
