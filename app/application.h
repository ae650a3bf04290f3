// SPDX-License-Identifier: MIT
#pragma once
// Start-up and shutdown of the program: the settings window first (it is the main window), then
// the clock window; the program ends when the settings window closes.
#include <memory>

class QApplication;
class QSystemTrayIcon;

namespace wendimore {

class TWendimoreForm;
class TForm2;
class QtTranslations;
class SingleInstance;

class Application {
public:
    explicit Application(QApplication &app);
    ~Application();

    // Creates both windows in their order; the clock shows, the settings window only if asked.
    void start();
    int run();

    // The start-up order of the two windows: the settings window loads and applies the settings
    // before the clock window exists; the clock then takes its state from them and shows.
    static void createWindows(std::unique_ptr<TWendimoreForm> &settings, std::unique_ptr<TForm2> &clock);

    TWendimoreForm &settingsWindow() { return *m_settings; }
    TForm2 &clockWindow() { return *m_clock; }

private:
    void watchSignals();
    void showStatusIcon();
    // The clock raised with the keyboard's focus, above the settings window where that shows.
    void bringToFront();

    QApplication &m_app;
    std::unique_ptr<QtTranslations> m_translations;
    std::unique_ptr<TWendimoreForm> m_settings;
    std::unique_ptr<TForm2> m_clock;
    QSystemTrayIcon *m_statusIcon = nullptr;
    SingleInstance *m_instance = nullptr;
    bool m_otherRuns = false; // another process runs for these settings and came to the front
};

} // namespace wendimore
