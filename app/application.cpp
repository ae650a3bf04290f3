#include "app/application.h"

#include "app/translations.h"
#include "clock/clock_icon.h"
#include "clock/clock_window.h"
#include "settings_window/settings_window.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSystemTrayIcon>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wendimore {

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    const char byte = char(number);
    // Only async-signal-safe work here: the close runs in the event loop.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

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
    clock = std::make_unique<TForm2>(*settings);
    settings->setClockWindow(clock.get());
    clock->FormCreate();
    clock->show();
}

void Application::start()
{
    // Watched from the start, so that a signal during start-up (an error box may be open) still
    // saves and ends the program.
    watchSignals();
    createWindows(m_settings, m_clock);

    // Log-off asks the same question as the close box.
    QObject::connect(&m_app, &QGuiApplication::commitDataRequest, &m_app, [this](QSessionManager &manager) {
        if (!m_settings->FormCloseQuery())
            manager.cancel();
    });
    showStatusIcon();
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
    QObject::connect(m_statusIcon, &QSystemTrayIcon::activated, &m_app, [this](QSystemTrayIcon::ActivationReason reason) {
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
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &m_app);
    QObject::connect(notifier, &QSocketNotifier::activated, &m_app, [this, notifier] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        if (!m_settings)
            ::_exit(0);
        m_settings->closeForSignal();
        // The save is done. Whatever this runs inside (a message box's loop, start-up, a load)
        // would go on once its loop quits and might wait for the user again, so end here.
        std::fflush(nullptr);
        ::_exit(m_settings->exitCode().value_or(0));
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

int Application::run()
{
    if (const std::optional<int> code = m_settings->exitCode())
        return *code;
    return m_app.exec();
}

} // namespace wendimore
