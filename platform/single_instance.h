// SPDX-License-Identifier: MIT
#pragma once
// The program runs once for a user's settings file on one display. A second start asks the one
// that runs to bring its windows to the front, and ends: starting the program again (from a
// launcher's key, a run dialog or a terminal) is how the keyboard reaches a clock that the
// taskbar and Alt+Tab leave out. Found through the session bus (POSIX), or among the session's
// top-level windows, which hear a message registered for the settings file (Windows); where
// neither finds a running program that answers, this start runs.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace wendimore {

class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.parsenholt.Wendimore")
public:
    explicit SingleInstance(QObject *parent = nullptr);

    // True when this process is the one to run: no other runs for `settingsFile` on this display
    // (or none answered). False when another one runs and was asked to come to the front.
    bool claim(const QByteArray &settingsFile);

    // What this process does when a later start asks it to come to the front.
    std::function<void()> onRaise;

public slots:
    // A later start's request, answered at once; onRaise runs from the event loop.
    Q_SCRIPTABLE void Raise();
};

} // namespace wendimore
