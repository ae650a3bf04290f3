#pragma once
// The real program on the offscreen platform, with scripted answers to its prompts, a recorder in
// place of the desktop shell, a private configuration folder and a fixed wall clock.
#include "app/application.h"
#include "clock/clock_window.h"
#include "platform/shell.h"
#include "platform/time_source.h"
#include "settings/clock_settings.h"
#include "settings_window/settings_window.h"
#include "ui/controls.h"
#include "ui/prompts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace wendimore::testing {

// Answers prompts from queues and records what was shown.
class ScriptedPrompts : public Prompts {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<TColor>> colours;
    std::deque<std::optional<QString>> files;
    std::vector<QString> notices, questions, errors;
    std::vector<FileDialogOptions> fileDialogs;

    void notice(const QString &text) override { notices.push_back(text); }
    void error(const QString &text) override { errors.push_back(text); }
    Answer question(const QString &text, bool) override
    {
        questions.push_back(text);
        return take(answers, Answer::Cancel, "question");
    }
    std::optional<TColor> chooseColour(TColor) override { return take(colours, std::optional<TColor>{}, "colour dialog"); }
    std::optional<QString> openFile(const FileDialogOptions &o) override { return file(o); }
    std::optional<QString> saveFile(const FileDialogOptions &o) override { return file(o); }

private:
    std::optional<QString> file(const FileDialogOptions &o)
    {
        fileDialogs.push_back(o);
        return take(files, std::optional<QString>{}, "file dialog");
    }
    template <class T>
    static T take(std::deque<T> &queue, T fallback, const char *what)
    {
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted " << what;
            return fallback;
        }
        // Swapped out rather than copied: GCC misreads a copied optional<QString> as uninitialised.
        std::swap(fallback, queue.front());
        queue.pop_front();
        return fallback;
    }
};

// Records every request that would leave the process.
class RecordingShell : public Shell {
public:
    std::vector<std::string> urls;
    std::vector<std::vector<std::string>> started; // program, then arguments
    std::vector<std::string> shown, properties;
    std::vector<std::string> installed;            // programs that "exist"
    bool fileManager = true;

    bool openUrl(const std::string &url) override { urls.push_back(url); return true; }
    bool startDetached(const std::string &program, const std::vector<std::string> &args) override
    {
        std::vector<std::string> call{program};
        call.insert(call.end(), args.begin(), args.end());
        started.push_back(call);
        return true;
    }
    bool programExists(const std::string &program) override
    {
        return std::find(installed.begin(), installed.end(), program) != installed.end();
    }
    bool showItems(const std::string &path) override { shown.push_back(path); return fileManager; }
    bool showItemProperties(const std::string &path) override { properties.push_back(path); return fileManager; }
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        setPrompts(&prompts);
        setShell(&shell);
        setTimeSource([this] { return now; });
        processValues() = ProcessValues{};
    }

    void TearDown() override
    {
        clock.reset();
        settings.reset();
        setPrompts(nullptr);
        setShell(nullptr);
        setTimeSource({});
        setHintsEnabled(false);
        processValues() = ProcessValues{};
    }

    // Start-up as the program does it: the settings window loads and applies, then the clock shows.
    void start() { Application::createWindows(settings, clock); }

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
