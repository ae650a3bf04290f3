/*
 * Moves integers between settings keys and the controls bound to them. Both functions look the key
 * up with find and let std::visit pick the lambda for the control type held in the variant. Flags,
 * indices and colours all travel as one 64-bit integer, so a caller needs no knowledge of the
 * control.
 */
#include "settings/settings_bindings.h"

namespace wendimore {

namespace {
// Merges the call operators of several lambdas into one object, so std::visit can choose among
// them by argument type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
} // namespace

std::int64_t SettingsBindings::read(std::string_view key) const
{
    const ControlRef *control = find(key);
    // An unknown key reads as 0, which a caller cannot tell from a stored zero.
    if (!control)
        return 0;
    return std::visit(Overloaded{
                          [](CheckBox *c) -> std::int64_t { return c->isChecked(); },
                          [](RadioButton *c) -> std::int64_t { return c->isChecked(); },
                          [](SpinEdit *c) -> std::int64_t { return c->value(); },
                          [](Panel *c) -> std::int64_t { return c->colour(); },
                          [](RadioGroup *c) -> std::int64_t { return c->itemIndex(); },
                          [](PageControl *c) -> std::int64_t { return c->activePageIndex(); },
                          [](MenuItem *c) -> std::int64_t { return c->ticked(); },
                      },
                      *control);
}

void SettingsBindings::write(std::string_view key, std::int64_t value) const
{
    const ControlRef *control = find(key);
    if (!control)
        return;
    std::visit(Overloaded{
                   [&](CheckBox *c) { c->setChecked(value != 0); },
                   [&](RadioButton *c) { c->setChecked(value != 0); },
                   [&](SpinEdit *c) { c->setValue(int(value)); },
                   [&](Panel *c) { c->setColour(TColor(value)); },
                   [&](RadioGroup *c) { c->setItemIndex(int(value)); },
                   [&](PageControl *c) { c->setActivePageIndex(int(value)); },
                   [&](MenuItem *c) { c->setTicked(value != 0); },
               },
               *control);
}

} // namespace wendimore
