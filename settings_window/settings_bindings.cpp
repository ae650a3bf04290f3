// SPDX-License-Identifier: MIT
#include "settings_window/settings_bindings.h"

#include <algorithm>

namespace wendimore {

namespace {

// Merges a set of lambdas into one visitor by inheriting from each. The using declaration brings
// their call operators into one overload set; without it a call would be ambiguous between the
// bases. An alternative of ControlRef that no lambda accepts stops the build at std::visit.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Serves only the messages of mismatch().
std::string_view holderName(Holder holder)
{
    switch (holder) {
    case Holder::CheckBox: return "a check box";
    case Holder::RadioButton: return "a radio button";
    case Holder::SpinEdit: return "a spin field";
    case Holder::ColourPanel: return "a colour panel";
    case Holder::RadioGroup: return "a radio group";
    case Holder::PageControl: return "a page control";
    case Holder::MenuTick: return "a menu tick";
    case Holder::ClockBounds: return "the clock's bounds";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when an enumerator of Holder is not handled.
    return "an unknown holder";
}

} // namespace

// The pointer type alone tells the kind of a real control. A HeldValue carries its kind itself,
// because that one type serves both the menu ticks and the clock's bounds.
Holder holderOf(const ControlRef &control)
{
    return std::visit(Overloaded{
                          [](CheckBox *) { return Holder::CheckBox; },
                          [](RadioButton *) { return Holder::RadioButton; },
                          [](SpinEdit *) { return Holder::SpinEdit; },
                          [](Panel *) { return Holder::ColourPanel; },
                          [](RadioGroup *) { return Holder::RadioGroup; },
                          [](PageControl *) { return Holder::PageControl; },
                          [](const HeldValue &v) { return v.kind; },
                      },
                      control);
}

void SettingsBindings::bind(OptionKey key, ControlRef control)
{
    // insert_or_assign yields false when the key was already there: the later control replaces the
    // earlier one, and the key is noted so that mismatch() can report it. The map keeps a view of
    // the key's text, so the definition must outlive the bindings.
    if (!m_controls.insert_or_assign(key.def->key, std::move(control)).second)
        m_boundTwice.push_back(key.def->key);
}

std::int64_t SettingsBindings::read(std::string_view key) const
{
    // An unbound key reads as 0, which a caller cannot tell from a real 0. bindSettings therefore
    // runs mismatch() before anything is loaded or saved.
    const ControlRef *control = find(key);
    if (!control)
        return 0;
    // std::visit needs one return type for all alternatives, so each lambda states it rather than
    // returning its control's bool or int.
    return std::visit(Overloaded{
                          [](CheckBox *c) -> std::int64_t { return c->isChecked(); },
                          [](RadioButton *c) -> std::int64_t { return c->isChecked(); },
                          [](SpinEdit *c) -> std::int64_t { return c->value(); },
                          [](Panel *c) -> std::int64_t { return c->colour(); },
                          [](RadioGroup *c) -> std::int64_t { return c->itemIndex(); },
                          [](PageControl *c) -> std::int64_t { return c->activePageIndex(); },
                          [](const HeldValue &v) -> std::int64_t { return v.read(); },
                      },
                      *control);
}

// Const because only the holder changes, not the map. An unbound key is ignored.
void SettingsBindings::write(std::string_view key, std::int64_t value) const
{
    const ControlRef *control = find(key);
    if (!control)
        return;
    // The value arrives in the form the settings file uses: for the two kinds of button any
    // nonzero value means checked, and the other controls take it narrowed to their own type.
    std::visit(Overloaded{
                   [&](CheckBox *c) { c->setChecked(value != 0); },
                   [&](RadioButton *c) { c->setChecked(value != 0); },
                   [&](SpinEdit *c) { c->setValue(int(value)); },
                   [&](Panel *c) { c->setColour(TColor(value)); },
                   [&](RadioGroup *c) { c->setItemIndex(int(value)); },
                   [&](PageControl *c) { c->setActivePageIndex(int(value)); },
                   [&](const HeldValue &v) { v.write(value); },
               },
               *control);
}

// Checks both directions, since either alone would miss errors: the bound keys against the table,
// then the table against the bound keys. All faults are gathered into one text instead of stopping
// at the first.
std::string SettingsBindings::mismatch() const
{
    std::string wrong;
    for (std::string_view key : m_boundTwice)
        wrong += std::string(key) + " is bound twice\n";
    for (const auto &[key, control] : m_controls) {
        if (std::none_of(kOptionSettings.begin(), kOptionSettings.end(),
                         [&](const SettingDef &d) { return d.key == key; }))
            wrong += std::string(key) + " is not a key of the settings table\n";
    }
    for (const SettingDef &def : kOptionSettings) {
        const ControlRef *control = find(def.key);
        if (!control) {
            wrong += std::string(def.key) + " is bound to nothing; the table holds it in "
                + std::string(holderName(def.holder)) + "\n";
        } else if (const Holder bound = holderOf(*control); bound != def.holder) {
            // With Color1 bound to a spin field, for example, the line reads "Color1 is bound to a
            // spin field; the table holds it in a colour panel".
            wrong += std::string(def.key) + " is bound to " + std::string(holderName(bound))
                + "; the table holds it in " + std::string(holderName(def.holder)) + "\n";
        }
    }
    return wrong;
}

} // namespace wendimore
