/*
 * Lets a test run code that prompts the user or calls the desktop shell, then compare what it
 * asked for. Messages and shell requests are appended in call order as small values with equality
 * and printing, so whole sequences can be compared and a mismatch reads clearly. Questions use up
 * answers queued beforehand, while shell replies are fixed or come from fields the test sets. The
 * private home works apart from both: it redirects environment variables on construction and puts
 * them back on destruction.
 */
#pragma once
// Stand-ins for the desktop in tests: prompts that answer from a script and record what they were
// shown, a shell that records requests instead of leaving the process, and a private home with its
// own XDG folders.
#include "platform/shell.h"
#include "ui/prompts.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace wendimore::testing {

struct PromptEvent {
    // The enumerator values index the word table in PrintTo below, so a kind added or moved here
    // needs the same change there.
    enum Kind { Notice, Question, Error };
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

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PromptEvent.
inline void PrintTo(const PromptEvent &event, std::ostream *out)
{
    static const char *kinds[] = {"notice", "question", "error"};
    *out << kinds[event.kind] << (event.yesNoCancel ? " (yes/no/cancel)" : "") << ": "
         << event.text.toStdString();
}

class ScriptedPrompts : public Prompts {
public:
    std::deque<Answer> answers;
    std::vector<PromptEvent> events;

    void notice(const QString &text) override { events.push_back(noticeEvent(text)); }

    Answer question(const QString &text, bool yesNoCancel) override
    {
        // Recorded before the queue is checked, so an unscripted question still shows up in
        // events.
        events.push_back(questionEvent(text, yesNoCancel));
        if (answers.empty()) {
            // ADD_FAILURE does not stop the test, so the caller still needs an answer. With two
            // answers queued, a third question fails the test and gets Cancel.
            ADD_FAILURE() << "question without a scripted answer: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void error(const QString &text) override { events.push_back({PromptEvent::Error, text, false}); }

    // Colour and file dialogs cannot be scripted here: a call fails the test, leaves nothing in
    // events and returns no choice.
    std::optional<TColor> chooseColour(TColor) override
    {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialogOptions &) override
    {
        ADD_FAILURE() << "unexpected open dialog";
        return std::nullopt;
    }
    std::optional<QString> saveFile(const FileDialogOptions &) override
    {
        ADD_FAILURE() << "unexpected save dialog";
        return std::nullopt;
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

class RecordingShell : public Shell {
public:
    std::set<std::string> installed;
    // Shared reply of showItems and showItemProperties; the request is logged even when this is
    // false.
    bool fileManagerAnswers = true;
    std::vector<ShellCall> calls;

    bool openUrl(const std::string &url) override
    {
        calls.push_back({"openUrl", url, {}});
        return true;
    }
    // Reports success whether or not the program is listed in installed; that set affects
    // programExists alone.
    bool startDetached(const std::string &program, const std::vector<std::string> &arguments) override
    {
        calls.push_back({"startDetached", program, arguments});
        return true;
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

// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME inside a temporary folder for the life of the object.
class PrivateHome {
public:
    PrivateHome()
    {
        // The old values must be saved before the first qputenv, or the destructor would restore
        // the temporary paths.
        save("HOME");
        save("XDG_CONFIG_HOME");
        save("XDG_DATA_HOME");
        qputenv("HOME", home().toUtf8());
        qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
        qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    }
    // The body runs before m_dir is destroyed, so the variables are restored before the temporary
    // folder is removed.
    ~PrivateHome()
    {
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    PrivateHome(const PrivateHome &) = delete;
    PrivateHome &operator=(const PrivateHome &) = delete;

    QString home() const { return m_dir.path(); }
    QString configHome() const { return home() + QStringLiteral("/config"); }
    QString dataHome() const { return home() + QStringLiteral("/data"); }

private:
    void save(const char *name)
    {
        // A null QByteArray marks a variable that was not set, which the destructor unsets again
        // instead of leaving it defined but empty.
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }

    QTemporaryDir m_dir;
    // Holds the name pointers without copying the text, so names must outlive the object, as
    // string literals do.
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

} // namespace wendimore::testing
