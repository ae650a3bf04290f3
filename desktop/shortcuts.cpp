// SPDX-License-Identifier: MIT
#include "desktop/shortcuts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace wendimore {

namespace {

// Creates, updates or deletes a shortcut to the program in one of the special folders, talking the
// user through each step. ManageShortcut finds the folder, acts according to whether the shortcut
// is already there, reports the outcome and then offers to show the result. RevealInExplorer does
// the showing and copes with a shortcut that is gone by then.
const QString crlf = QStringLiteral("\r\n");

// A path that already ends in a slash, such as the root, is left alone and does not become "//".
QString withDelimiter(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// `preposition` is the Japanese particle that links the label to the outcome: に for creating, の
// for updating, から for deleting.
QString folderMessage(const QString &label, const QString &preposition, const QString &path, const QString &outcome)
{
    return QStringLiteral("フォルダ ") + label + preposition + crlf + QDir::toNativeSeparators(path) + crlf + crlf
        + outcome;
}

} // namespace

// The file manager is asked to select the item only if the file exists. Otherwise, or when that
// request fails, the containing folder is opened, which is what happens after a deletion.
void RevealInExplorer(const QString &path, Shell &sh)
{
    if (QFileInfo(path).isFile() && sh.showItems(QDir::toNativeSeparators(path).toStdString()))
        return;
    const QString folder = withDelimiter(QFileInfo(path).absolutePath());
    sh.openUrl(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toStdString());
}

void ManageShortcut(int folderId, const QString &folderLabel, const QString &exePath, Prompts &ask, Shell &sh)
{
    const QString folder = GetSpecialFolderPath(folderId);
    if (folder.isEmpty()) {
        // The system names no such folder: there is nothing to write into and nothing to open.
        ask.notice(folderMessage(folderLabel, QStringLiteral(" に "), shortcutFileName(),
                                 QStringLiteral("新規作成できませんでした。")));
        return;
    }
    // The name is appended with no separator, so this relies on GetSpecialFolderPath returning a
    // folder that ends in one.
    const QString path = folder + shortcutFileName();
    // Only the desktop's shortcut is written with this flag set.
    const bool executable = folderId == kFolderDesktop;

    if (QFileInfo(path).isFile()) {
        const QString question = folderLabel + QStringLiteral(" には既に ") + shortcutFileName()
            + QStringLiteral(" が存在します。") + crlf + QStringLiteral("更新しますか？") + crlf + crlf
            + QStringLiteral("[はい]: 更新, [いいえ]: 削除, [Cancel]: 取消し");
        // Cancel leaves the function at once. Yes and No both go on to the offer to open the
        // folder, even when the write or the deletion failed.
        switch (ask.question(question, true)) {
        case Answer::Yes:
            ask.notice(folderMessage(folderLabel, QStringLiteral(" の "), path,
                                     writeShortcut(path, exePath, executable)
                                         ? QStringLiteral("更新しました。")
                                         : QStringLiteral("更新できませんでした。")));
            break;
        case Answer::No:
            // The + operators bind tighter than ?:, so the line about the file being gone or in
            // use belongs to the failure text alone.
            ask.notice(folderMessage(folderLabel, QStringLiteral(" から "), path,
                                     DeleteToRecycleBin(path) ? QStringLiteral("削除しました。")
                                                              : QStringLiteral("削除できませんでした。") + crlf
                                             + QStringLiteral("削除済み、または他で使用中です。")));
            break;
        case Answer::Cancel: return;
        }
    } else {
        ask.notice(folderMessage(folderLabel, QStringLiteral(" に "), path,
                                 writeShortcut(path, exePath, executable)
                                     ? QStringLiteral("新規作成しました。")
                                     : QStringLiteral("新規作成できませんでした。")));
    }

    // The path is passed on whatever happened above; RevealInExplorer looks at the disk again to
    // choose between file and folder.
    if (ask.question(QStringLiteral("フォルダ ") + folderLabel + QStringLiteral(" を開きますか？"), false)
        == Answer::Yes)
        RevealInExplorer(path, sh);
}

} // namespace wendimore
