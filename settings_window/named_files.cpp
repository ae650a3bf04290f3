// SPDX-License-Identifier: MIT
// Named settings files, the sample files and the reset to the defaults.
#include "settings_window/settings_window.h"

#include "platform/files.h"
#include "platform/data_locations.h"
#include "ui/prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace wendimore {

namespace {

FileDialogOptions settingsFileDialog(const QString &folder)
{
    FileDialogOptions options;
    options.filters = {QStringLiteral("設定ファイル(*.set) (*.set)"), QStringLiteral("全てのファイル(*.*) (*)")};
    options.defaultSuffix = QStringLiteral("set");
    options.folder = folder;
    return options;
}

QString createQuestion(const QString &path)
{
    return QFileInfo(path).fileName() + QStringLiteral(" は存在しません。\r\nファイルを作成しますか？");
}

} // namespace

void TWendimoreForm::ButtonLoadClick()
{
    FileDialogOptions options = settingsFileDialog(GetAppHomePathName1());
    options.mustExist = true;
    const std::optional<QString> chosen = prompts().openFile(options);
    if (!chosen)
        return;
    loadAndApply(*chosen);
}

void TWendimoreForm::ButtonSaveClick()
{
    const std::string defaultNamed = dataLocations().defaultNamedFile;
    FileDialogOptions options = settingsFileDialog(decodePath(extractFileDir(defaultNamed)));
    options.confirmOverwrite = true;
    // A file that does not exist yet is created only when the user says so; No goes back to the
    // dialog where the user left it.
    std::optional<QString> chosen;
    while ((chosen = prompts().saveFile(options)) && !QFileInfo::exists(*chosen)
           && prompts().question(createQuestion(*chosen), false) != Answer::Yes) {
        options.folder = QFileInfo(*chosen).path();
        options.fileName = QFileInfo(*chosen).fileName();
    }
    if (!chosen)
        return;
    const std::string folder = extractFileDir(defaultNamed);
    if (!folderExists(folder) && !forceFolders(folder)) {
        prompts().notice(QStringLiteral("設定ファイルが作成できません\r\n\r\n") + decodePath(defaultNamed));
        return;
    }
    const QString error = SaveSettings(*chosen);
    if (!error.isEmpty())
        prompts().error(error);
}

void TWendimoreForm::ButtonSetSampleClick()
{
    const DataLocations where = dataLocations();
    if (!folderExists(where.perUserFolder) && !forceFolders(where.perUserFolder)) {
        prompts().notice(QStringLiteral("ホームパスを作成できませんでした\r\n") + decodePath(where.perUserFolder));
        // Ends at once, without the close query: nothing is saved.
        m_exitCode = 0;
        QCoreApplication::exit(0);
        return;
    }
    // The first folder that holds samples is the source: beside the executable, else the installed data.
    std::string source;
    std::vector<std::string> names;
    for (const std::string &folder : sampleFolders(where)) {
        names = listFiles(folder, kSamplePattern);
        if (!names.empty()) {
            source = folder;
            break;
        }
    }
    if (names.empty()) {
        QString searched;
        for (const std::string &folder : sampleFolders(where))
            searched += QStringLiteral("\r\n") + QString::fromStdString(folder);
        prompts().notice(QStringLiteral("設定サンプルが見つかりませんでした。\r\n") + searched);
        return;
    }
    QString report = QStringLiteral("設定サンプルを導入しました。\r\n");
    for (const std::string &name : names) {
        const std::optional<std::string> error
            = copyFileReplacing(combinePath(source, name), combinePath(where.perUserFolder, name));
        if (error) {
            prompts().error(QString::fromStdString(*error));
            return;
        }
        report += decodePath(name) + QStringLiteral("\r\n");
    }
    prompts().notice(report);
}

void TWendimoreForm::ButtonResetClick()
{
    if (prompts().question(QStringLiteral("設定をすべて初期化します。ダイジ(大丈夫)ですか？"), false) != Answer::Yes)
        return;
    // Beside the executable first, then the installed data; none at all means the factory settings.
    // A reset source that cannot be read ends the reset with its error, as a failed load does.
    const std::vector<std::string> sources = resetSources(dataLocations());
    const auto found = std::find_if(sources.begin(), sources.end(),
                                    [](const std::string &path) { return !readWholeFile(path).missing; });
    if (!loadAndApply(found != sources.end() ? *found : sources.front(), false))
        return;
    PageControl1->setActivePageIndex(1);
}

} // namespace wendimore
