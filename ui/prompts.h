// SPDX-License-Identifier: MIT
#pragma once
// Every modal prompt the program shows goes through this interface, so tests can answer them.
#include "base/colour.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace wendimore {

enum class Answer {
    Yes,
    No,
    Cancel
};

struct FileDialogOptions {
    QStringList filters;   // "label (patterns)"; the dialog shows the label, the first is preselected
    QString defaultSuffix; // without the dot
    QString folder;        // where the dialog opens; empty lets the platform choose
    QString fileName;      // preset name
    bool mustExist = false;
    bool confirmOverwrite = false;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Plain notice: application title as caption, no icon, one OK button.
    virtual void notice(const QString &text) = 0;
    // Question with the question icon; with yesNoCancel false only Yes and No are offered.
    virtual Answer question(const QString &text, bool yesNoCancel) = 0;
    // Error report of a handler: the error's own text in a message box.
    virtual void error(const QString &text) = 0;
    // Opens on the colour that `initial` paints; gives the colour chosen, nothing when cancelled.
    virtual std::optional<TColor> chooseColour(TColor initial) = 0;
    virtual std::optional<QString> openFile(const FileDialogOptions &options) = 0;
    virtual std::optional<QString> saveFile(const FileDialogOptions &options) = 0;
};

// The prompts in force: the real dialogs unless a test installed others.
Prompts &prompts();
// Installs replacement prompts (tests); nullptr restores the real dialogs.
void setPrompts(Prompts *replacement);

} // namespace wendimore
