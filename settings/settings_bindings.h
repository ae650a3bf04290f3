#pragma once
// Binds each settings key to the control that holds its live value. The settings window fills it
// when it is built; the loader and the saver walk it.
#include "settings/clock_settings.h"
#include "ui/controls.h"
#include "ui/menu.h"

#include <map>
#include <string>
#include <variant>

namespace wendimore {

using ControlRef = std::variant<CheckBox *, RadioButton *, SpinEdit *, Panel *, RadioGroup *, PageControl *, MenuItem *>;

class SettingsBindings {
public:
    void bind(std::string_view key, ControlRef control) { m_controls[std::string(key)] = control; }
    const ControlRef *find(std::string_view key) const
    {
        const auto it = m_controls.find(key);
        return it == m_controls.end() ? nullptr : &it->second;
    }

    // The control's current value as the settings file stores it (Boolean, Integer or colour).
    std::int64_t read(std::string_view key) const;
    // Sets the control, with its own semantics (clamping, handlers on change).
    void write(std::string_view key, std::int64_t value) const;

private:
    std::map<std::string, ControlRef, std::less<>> m_controls;
};

} // namespace wendimore
