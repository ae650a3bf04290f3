// SPDX-License-Identifier: MIT
#pragma once
// Stand-ins for the desktop in tests: prompts that answer from a script and record what they were
// shown, and a shell that records requests instead of leaving the process.
#include "platform/shell.h"
#include "ui/prompts.h"

#include <QString>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace wendimore::testing {

struct PromptEvent {
    enum Kind {
        Notice,
        Question,
        Error
    };
    Kind kind;
    QString text;
    bool yesNoCancel = false;

    bool operator==(const PromptEvent &other) const
    {
        return kind == other.kind && text == other.text && yesNoCancel == other.yesNoCancel;
    }
};

inline PromptEvent noticeEvent(const QString &text) { return {PromptEvent::Notice, text, false}; }
inline PromptEvent questionEvent(const QString &text, bool yesNoCancel)
{
    return {PromptEvent::Question, text, yesNoCancel};
}

inline void PrintTo(const PromptEvent &event, std::ostream *out)
{
    static const char *kinds[] = {"notice", "question", "error"};
    *out << kinds[event.kind] << (event.yesNoCancel ? " (yes/no/cancel)" : "") << ": " << event.text.toStdString();
}

// Answers prompts from queues; a prompt with nothing queued for it fails the test. Messages are
// logged in order in `events` and also kept per kind, for tests that look at one kind only.
class ScriptedPrompts : public Prompts {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<TColor>> colours;
    std::deque<std::optional<QString>> files;
    std::vector<PromptEvent> events;
    std::vector<QString> notices, questions, errors;
    std::vector<FileDialogOptions> fileDialogs;

    void notice(const QString &text) override
    {
        events.push_back(noticeEvent(text));
        notices.push_back(text);
    }
    Answer question(const QString &text, bool yesNoCancel) override
    {
        events.push_back(questionEvent(text, yesNoCancel));
        questions.push_back(text);
        return take(answers, Answer::Cancel, "question: " + text.toStdString());
    }
    // Runs while an error box is open, as a signal or a log-off may arrive then.
    std::function<void()> whileErrorShown;

    void error(const QString &text) override
    {
        events.push_back({PromptEvent::Error, text, false});
        errors.push_back(text);
        if (whileErrorShown)
            whileErrorShown();
    }
    std::optional<TColor> chooseColour(TColor) override
    {
        return take(colours, std::optional<TColor>{}, "colour dialog");
    }
    std::optional<QString> openFile(const FileDialogOptions &o) override { return file(o); }
    std::optional<QString> saveFile(const FileDialogOptions &o) override { return file(o); }

private:
    std::optional<QString> file(const FileDialogOptions &o)
    {
        fileDialogs.push_back(o);
        return take(files, std::optional<QString>{}, "file dialog");
    }
    template <class T> static T take(std::deque<T> &queue, T fallback, const std::string &what)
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

struct ShellCall {
    std::string request; // "openUrl", "startDetached", "showItems", "showItemProperties"
    std::string target;
    std::vector<std::string> arguments;

    bool operator==(const ShellCall &other) const
    {
        return request == other.request && target == other.target && arguments == other.arguments;
    }
};

inline void PrintTo(const ShellCall &call, std::ostream *out)
{
    *out << call.request << "(" << call.target;
    for (const std::string &argument : call.arguments)
        *out << ", " << argument;
    *out << ")";
}

// Records every request that would leave the process, in order.
class RecordingShell : public Shell {
public:
    std::set<std::string> installed; // programs that "exist"
    bool fileManagerAnswers = true;
    bool urlHandlerAnswers = true; // false: no browser or other handler for the address
    bool programsStart = true;     // false: an installed program fails to start
    std::vector<ShellCall> calls;

    bool openUrl(const std::string &url) override
    {
        calls.push_back({"openUrl", url, {}});
        return urlHandlerAnswers;
    }
    bool startDetached(const std::string &program, const std::vector<std::string> &arguments) override
    {
        calls.push_back({"startDetached", program, arguments});
        return programsStart;
    }
    bool programExists(const std::string &program) override { return installed.count(program) != 0; }
    bool showItems(const std::string &path) override
    {
        calls.push_back({"showItems", path, {}});
        return fileManagerAnswers;
    }
    bool showItemProperties(const std::string &path) override
    {
        calls.push_back({"showItemProperties", path, {}});
        return fileManagerAnswers;
    }
};

} // namespace wendimore::testing
