// SPDX-License-Identifier: MIT
#pragma once
// The real program on the offscreen platform, with scripted answers to its prompts, a recorder in
// place of the desktop shell, a private configuration folder and a fixed wall clock.
#include "app/application.h"
#include "clock/clock_window.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "base/time_source.h"
#include "settings/clock_settings.h"
#include "settings_window/settings_window.h"
#include "tests/support/stand_ins.h"
#include "ui/controls.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace wendimore::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        // Windows takes the folder from the shell, not the environment.
        setConfigHomeOverride(QDir::toNativeSeparators(home.path()).toStdString());
        setPrompts(&prompts);
        setShell(&shell);
        setTimeSource([this] { return now; });
        processValues() = ProcessValues{};
    }

    void TearDown() override
    {
        // A close for a signal outside a running loop leaves Qt's quit flag set, and every later
        // modal loop would return at once; a loop that ends at once clears it.
        if (settings && settings->exitCode()) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        endRun();
        setConfigHomeOverride({});
        setPrompts(nullptr);
        setShell(nullptr);
        setTimeSource({});
        setHintsEnabled(false);
    }

    // Start-up as the program does it: the settings window loads and applies, then the clock shows.
    void start() { Application::createWindows(settings, clock); }

    // As if the program had ended: no windows, the process-wide values as before a start.
    void endRun()
    {
        clock.reset();
        settings.reset();
        processValues() = ProcessValues{};
    }

    // The per-user settings file of this run.
    QString iniPath() const { return settings ? settings->GetAppIniFileName1() : QString(); }

    QTemporaryDir home;
    ScriptedPrompts prompts;
    RecordingShell shell;
    QDateTime now{QDate(2024, 5, 1), QTime(9, 5, 7)};
    std::unique_ptr<TWendimoreForm> settings;
    std::unique_ptr<TForm2> clock;
};

} // namespace wendimore::testing
