// SPDX-License-Identifier: MIT
// The check that ends the settings window's binding: every key of the table bound once, to a holder
// of the kind the table names; anything else would drop a setting silently at every save.
#include "../support/app_fixture.h"

#include "settings_window/settings_bindings.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

HeldValue held(Holder kind)
{
    return HeldValue{kind, [] { return std::int64_t(0); }, [](std::int64_t) {}};
}

// A control of the given kind, owned by `owner`.
ControlRef makeHolder(Holder kind, QWidget *owner)
{
    switch (kind) {
    case Holder::CheckBox: return new CheckBox(QString(), false, owner);
    case Holder::RadioButton: return new RadioButton(QString(), false, owner);
    case Holder::SpinEdit: return new SpinEdit(1, 99, 10, owner);
    case Holder::ColourPanel: return new Panel(owner);
    case Holder::RadioGroup: return new RadioGroup(QString(), {QStringLiteral("a")}, 1, 0, owner);
    case Holder::PageControl: return new PageControl(owner);
    case Holder::MenuTick:
    case Holder::ClockBounds: return held(kind);
    }
    return held(kind);
}

struct Fault {
    const char *what;
    std::string_view key;          // the key treated differently
    std::optional<Holder> boundTo; // its holder's kind; none leaves it unbound
    bool alsoBindAgain;            // binds it a second time as well
    std::string expected;
};

} // namespace

TEST(SettingsBindingsCheck, TheRealWindowBindsEveryKeyToItsKind)
{
    TWendimoreForm form;
    EXPECT_EQ(form.bindings().mismatch(), "");
}

TEST(SettingsBindingsCheck, NamesEachFaultyKeyAndBothKinds)
{
    const Fault faults[] = {
        {"all bound as the table says", "Length1", Holder::SpinEdit, false, ""},
        {"a key left out", "Length1", std::nullopt, false,
         "Length1 is bound to nothing; the table holds it in a spin field\n"},
        {"a check box where the table has a radio button", "Show51", Holder::CheckBox, false,
         "Show51 is bound to a check box; the table holds it in a radio button\n"},
        {"a menu tick given the clock's bounds", "ShowBoth9", Holder::ClockBounds, false,
         "ShowBoth9 is bound to the clock's bounds; the table holds it in a menu tick\n"},
        {"a key bound twice", "Color1", Holder::ColourPanel, true, "Color1 is bound twice\n"},
    };
    for (const Fault &f : faults) {
        SCOPED_TRACE(f.what);
        QWidget owner;
        SettingsBindings b;
        for (const SettingDef &def : kOptionSettings) {
            if (def.key != f.key) {
                b.bind(OptionKey(def), makeHolder(def.holder, &owner));
                continue;
            }
            if (f.boundTo)
                b.bind(OptionKey(def), makeHolder(*f.boundTo, &owner));
            if (f.alsoBindAgain)
                b.bind(OptionKey(def), makeHolder(def.holder, &owner));
        }
        EXPECT_EQ(b.mismatch(), f.expected);
    }
}

TEST(SettingsBindingsCheck, AKeyTheTableLacksIsNamed)
{
    QWidget owner;
    SettingsBindings b;
    for (const SettingDef &def : kOptionSettings)
        b.bind(OptionKey(def), makeHolder(def.holder, &owner));
    constexpr SettingDef stray{"Length9", kSectionOption, ValueForm::Integer, Holder::SpinEdit, LoadStep::Rest, 1, 1,
                               99};
    b.bind(OptionKey(stray), makeHolder(Holder::SpinEdit, &owner));
    EXPECT_EQ(b.mismatch(), "Length9 is not a key of the settings table\n");
}
