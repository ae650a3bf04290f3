// SPDX-License-Identifier: MIT
// What assistive tools read of the clock window: a window whose name says the time. The name
// changes with the minute (or when the wall clock jumps), so a tick costs one comparison.
#include "clock/clock_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace wendimore {

namespace {

class AccessibleClock : public QAccessibleWidget {
public:
    explicit AccessibleClock(QWidget *clock) : QAccessibleWidget(clock, QAccessible::Window) { }
};

QAccessibleInterface *clockFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("wendimore::TForm2"))
        return new AccessibleClock(static_cast<QWidget *>(object));
    return nullptr;
}

QString spokenTime(const TimeOfDay &now)
{
    return QStringLiteral("Wendimore %1時%2分")
        .arg(now.hour, 2, 10, QLatin1Char('0'))
        .arg(now.minute, 2, 10, QLatin1Char('0'));
}

} // namespace

void TForm2::makeAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(clockFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(QStringLiteral("Wendimore"));
    setAccessibleDescription(QStringLiteral("Menu key or Shift+F10: menu. Arrow keys: move. "
                                            "Shift+arrow keys: size, Ctrl+arrow keys: size by ten steps."));
}

void TForm2::retellTime(const TimeOfDay &now)
{
    m_toldMinute = now.hour * 60 + now.minute;
    // Sends the name-change event itself.
    setAccessibleName(spokenTime(now));
}

} // namespace wendimore
