// SPDX-License-Identifier: MIT
#include "ui/prompts.h"

#include "ui/system_colours.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace wendimore {

namespace {

// Shows the program's modal prompts as Qt dialogs, or hands them to a replacement. Callers go
// through prompts(), which picks the replacement held by current() when there is one and otherwise
// a shared DialogPrompts. The dialogs live on the stack and block in exec(); the methods that
// choose a colour or file return an empty optional when the user cancels.
QString title() { return QApplication::applicationDisplayName(); }

// The real dialogs.
class DialogPrompts : public Prompts {
public:
    void notice(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok);
        box.exec();
    }

    Answer question(const QString &text, bool yesNoCancel) override
    {
        QMessageBox box(QMessageBox::Question, title(), text,
                        yesNoCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                    : QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the box counts as No when only two buttons are shown, so
        // Answer::Cancel belongs to the three-button form.
        box.setEscapeButton(yesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }

    void error(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
        box.exec();
    }

    std::optional<TColor> chooseColour(TColor initial) override
    {
        // A system colour opens on the colour it stands for, as its swatch shows it.
        QColorDialog dialog(resolveColour(initial));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QColor c = dialog.selectedColor();
        // Built from the three channels alone, so accepting a system colour unchanged yields its
        // RGB value, not `initial` itself.
        return rgbColour(c.red(), c.green(), c.blue());
    }

    std::optional<QString> openFile(const FileDialogOptions &options) override
    {
        QFileDialog dialog;
        configure(dialog, options);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        return run(dialog);
    }

    std::optional<QString> saveFile(const FileDialogOptions &options) override
    {
        QFileDialog dialog;
        configure(dialog, options);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The Qt option is the negative of ours: with confirmOverwrite left false, an existing
        // file is accepted without asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
        return run(dialog);
    }

private:
    static void configure(QFileDialog &dialog, const FileDialogOptions &options)
    {
        // Each type shows its own label; the patterns in the last parentheses only filter.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(options.filters);
        if (!options.filters.isEmpty())
            dialog.selectNameFilter(options.filters.first());
        dialog.setDefaultSuffix(options.defaultSuffix);
        // A folder that does not exist is skipped, leaving the dialog's own starting directory.
        if (!options.folder.isEmpty() && QFileInfo(options.folder).isDir())
            dialog.setDirectory(options.folder);
        if (!options.fileName.isEmpty())
            dialog.selectFile(options.fileName);
    }

    static std::optional<QString> run(QFileDialog &dialog)
    {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }
};

// Returning a reference to the pointer lets setPrompts assign through the same function that
// prompts() reads.
Prompts *&current()
{
    static Prompts *p = nullptr;
    return p;
}

} // namespace

Prompts &prompts()
{
    static DialogPrompts real;
    return current() ? *current() : real;
}

// The pointer is not owned: the replacement must stay alive while installed, and references
// already obtained from prompts() keep naming the earlier object.
void setPrompts(Prompts *replacement) { current() = replacement; }

} // namespace wendimore
