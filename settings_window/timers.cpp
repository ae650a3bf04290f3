// SPDX-License-Identifier: MIT
// The settings window's timers and its status bar.
#include "settings_window/settings_window.h"

#include "clock/clock_window.h"
#include "base/date_texts.h"
#include "base/time_source.h"
#include "native/window_kind.h"
#include "platform/user_locale.h"
#include "settings/clock_settings.h"

namespace wendimore {

void TWendimoreForm::Timer1Timer()
{
    // Repainting the status text every second is a steady part of the program's cost; nobody sees
    // it while the window is hidden, and showing brings it up to date.
    if (isVisible())
        showStatusText();
}

void TWendimoreForm::showStatusText()
{
    // A new text repaints only the characters that changed: mostly the seconds.
    StatusPanel->setText(QString::fromStdString(statusBarText(currentLocalDateTime(), userIcuLocale())));
}

void TWendimoreForm::setVisible(bool visible)
{
    // Before it shows, while moving it still places its frame: the text of now, and the size at
    // which the controls fit. Before it maps, too, a tiling compositor learns that it may float.
    if (visible && !isVisible()) {
        showStatusText();
        openAtFittingSize();
        winId();
        presentAsFloatingWindow(windowHandle());
    }
    QWidget::setVisible(visible);
}

void TWendimoreForm::StatusBar1MouseMove()
{
    const QString hint = QString::fromStdString(statusBarHint(currentLocalDateTime(), userIcuLocale()));
    StatusBar1->setToolTip(hint);
    StatusPanel->setToolTip(hint);
}

void TWendimoreForm::Timer2Timer() { Panel73Click(); }

void TWendimoreForm::Timer3Timer()
{
    if (!clockShowing())
        return;
    int &step = alphaStep;
    const int value = SpinEdit62->value();
    if (value == SpinEdit62->maxValue())
        step = -1;
    if (value == SpinEdit62->minValue())
        step = +1;
    SpinEdit62->setValue(value + step);
}

} // namespace wendimore
