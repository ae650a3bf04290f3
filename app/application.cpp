// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "platform/single_instance.h"
#include "app/translations.h"
#include "clock/clock_icon.h"
#include "clock/clock_window.h"
#include "platform/data_locations.h"
#include "platform/termination_signals.h"
#include "settings_window/settings_window.h"

#include <QApplication>
#include <QSessionManager>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstdlib>

namespace wendimore {

Application::Application(QApplication &app) : m_app(app)
{
    QApplication::setApplicationName(QStringLiteral("wendimore"));
    QApplication::setOrganizationName(QStringLiteral("Parsenholt"));
    // The program ends when the settings window closes, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(clockIcon());
    m_translations = std::make_unique<QtTranslations>();
}

Application::~Application() = default;

void Application::createWindows(std::unique_ptr<TWendimoreForm> &settings, std::unique_ptr<TForm2> &clock)
{
    settings = std::make_unique<TWendimoreForm>();
    settings->FormCreate();
    clock = std::make_unique<TForm2>(settings->commands(), settings->clockStart());
    settings->setClockWindow(clock.get());
    clock->FormCreate();
    // The display mode the clock took from the settings: both windows, or the clock alone.
    if (settings->commands().showBoth->ticked())
        settings->show();
    clock->show();
}

void Application::start()
{
    m_instance = new SingleInstance(&m_app);
    if (!m_instance->claim(QByteArray::fromStdString(GetAppIniFileName1()))) {
        m_otherRuns = true;
        return;
    }
    // Watched from the start, so that a signal during start-up (an error box may be open) still
    // saves and ends the program.
    watchSignals();
    createWindows(m_settings, m_clock);

    // Log-off and shut-down ask the close box's question: the settings are saved, and a save that
    // fails refuses the end of the session. The program stays open, as Qt asks: the same request
    // comes at a session manager's checkpoint, and another program may still cancel the log-off.
    // When the session does end, the windows close as usual and save once more.
    QObject::connect(&m_app, &QGuiApplication::commitDataRequest, &m_app, [this](QSessionManager &manager) {
        if (!m_settings->exitCode() && !m_settings->FormCloseQuery())
            manager.cancel();
    });
    showStatusIcon();
    m_instance->onRaise = [this] { bringToFront(); };
}

void Application::bringToFront()
{
    if (m_settings->isVisible()) {
        m_settings->setWindowState(m_settings->windowState() & ~Qt::WindowMinimized);
        m_settings->raise();
    }
    m_clock->show();
    m_clock->raise();
    m_clock->activateWindow();
}

// The clock has no taskbar entry, and the settings window has one only while it shows; the
// status icon keeps the program within reach when both are hidden.
void Application::showStatusIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_statusIcon = new QSystemTrayIcon(QApplication::windowIcon(), &m_app);
    m_statusIcon->setToolTip(QStringLiteral("Wendimore"));
    m_statusIcon->setContextMenu(m_clock->PopupMenu1);
    QObject::connect(m_statusIcon, &QSystemTrayIcon::activated, &m_app,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
                             return;
                         m_clock->show();
                         m_clock->raise();
                         if (m_settings->isVisible()) {
                             m_settings->raise();
                             m_settings->activateWindow();
                         } else {
                             m_clock->activateWindow();
                         }
                     });
    m_statusIcon->show();
}

void Application::watchSignals()
{
    watchTerminationSignals(&m_app, [this] {
        if (!m_settings)
            std::_Exit(0);
        m_settings->closeForSignal();
        // The save is done. Whatever this runs inside (a message box's loop, start-up, a load)
        // would go on once its loop quits and might wait for the user again, so end here.
        std::fflush(nullptr);
        std::_Exit(m_settings->exitCode().value_or(0));
    });
}

int Application::run()
{
    if (m_otherRuns)
        return 0;
    if (const std::optional<int> code = m_settings->exitCode())
        return *code;
    return m_app.exec();
}

} // namespace wendimore
