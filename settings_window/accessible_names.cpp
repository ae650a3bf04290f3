// SPDX-License-Identifier: MIT
// What assistive tools read for the settings window's controls that have no caption of their own.
#include "settings_window/settings_window.h"

#include <QLabel>

namespace wendimore {

void TWendimoreForm::nameForAssistiveTools()
{
    const std::pair<QLabel *, SpinEdit *> buddies[] = {
        {Label11, SpinEdit11}, {Label12, SpinEdit12}, {Label21, SpinEdit21}, {Label22, SpinEdit22},
        {Label31, SpinEdit31}, {Label32, SpinEdit32}, {Label41, SpinEdit41}, {Label42, SpinEdit42},
        {Label51, SpinEdit52}, {Label91, SpinEdit91}, {Label92, SpinEdit92},
    };
    for (const auto &[label, field] : buddies)
        label->setBuddy(field);
    // These two fields stand beside the check box that switches them on.
    SpinEdit62->setAccessibleName(CheckBox62->text());
    SpinEdit71->setAccessibleName(CheckBox71->text());

    // What each pair of panels colours: the swatch opens the colour dialog, the RGB text draws a
    // random colour.
    const struct {
        Panel *colour, *rgb;
        const char *what;
    } swatches[] = {
        {Panel1, Panel13, "秒針"}, {Panel2, Panel23, "分針"}, {Panel3, Panel33, "時針"},
        {Panel4, Panel43, "目盛"}, {Panel5, Panel53, "内枠"}, {Panel7, Panel73, "背景"},
    };
    for (const auto &s : swatches) {
        const QString what = QString::fromUtf8(s.what);
        s.colour->setPurpose(what + QStringLiteral("の色"));
        s.rgb->setPurpose(what + QStringLiteral("の色をランダムに"));
    }
    nameAlikeControls(this);
}

} // namespace wendimore
