#include "desktop/shortcuts.h"

#include "build_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#ifdef _WIN32
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>
#endif

namespace wendimore {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString withDelimiter(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

#ifndef _WIN32
// An XDG base folder: the variable when it holds an absolute path, else the default under home.
QString xdgBase(const char *variable, const QString &fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}

QString desktopFolder()
{
    QFile dirs(xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::ReadOnly)) {
        const QString named = desktopFolderFromUserDirs(QString::fromUtf8(dirs.readAll()), QDir::homePath());
        if (!named.isEmpty())
            return named;
    }
    return QDir::homePath() + QStringLiteral("/Desktop");
}
#endif

QString folderMessage(const QString &label, const QString &preposition, const QString &path,
                      const QString &outcome)
{
    return QStringLiteral("フォルダ ") + label + preposition + crlf + QDir::toNativeSeparators(path) + crlf
        + crlf + outcome;
}

} // namespace

QString escapedString(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

QString shortcutFileName()
{
#ifdef _WIN32
    return QStringLiteral("Wendimore.Lnk");
#else
    return QStringLiteral("Wendimore.desktop");
#endif
}

QString desktopFolderFromUserDirs(const QString &userDirsText, const QString &homePath)
{
    // The file is a shell fragment; the last assignment wins, as when the shell sources it.
    QString found;
    const QStringList lines = userDirsText.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        static const QString key = QStringLiteral("XDG_DESKTOP_DIR=");
        if (!line.startsWith(key))
            continue;
        QString raw = line.mid(key.size());
        if (raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"')))
            raw = raw.mid(1, raw.size() - 2);
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size())
                ++i;
            value += raw[i];
        }
        static const QString home = QStringLiteral("$HOME");
        if (value == home || value.startsWith(home + QLatin1Char('/')))
            value = homePath + value.mid(home.size());
        else if (!QDir::isAbsolutePath(value))
            continue; // only "$HOME/..." and absolute paths are valid
        found = value;
    }
    return found;
}

QString GetSpecialFolderPath(int folderId)
{
#ifdef _WIN32
    wchar_t buffer[MAX_PATH + 1] = {};
    if (folderId != kFolderDesktop && folderId != kFolderPrograms && folderId != kFolderStartup)
        return {};
    if (FAILED(SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, buffer)))
        return {};
    return withDelimiter(QDir::fromNativeSeparators(QString::fromWCharArray(buffer)));
#else
    switch (folderId) {
    case kFolderDesktop:
        return withDelimiter(desktopFolder());
    case kFolderPrograms:
        return withDelimiter(xdgBase("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/applications"));
    case kFolderStartup:
        return withDelimiter(xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/autostart"));
    default:
        return {};
    }
#endif
}

QString desktopEntryExec(const QString &exePath)
{
    // Quoting rule of the Exec key: inside double quotes, escape " ` $ and \ with a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : exePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');

    // Then the escaping of every string value, which readers undo first, and the field-code rule
    // that a literal percent sign is written twice.
    return escapedString(quoted).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString desktopEntryText(const QString &exePath)
{
    // The build tree and a portable copy keep the icon beside the executable; an installed program's
    // icon is in the icon theme under the application's id.
    const QString iconFile = QFileInfo(exePath).absolutePath() + QStringLiteral("/wendimore.svg");
    const QString icon = QFileInfo::exists(iconFile) ? iconFile : QStringLiteral(WENDIMORE_APP_ID);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Wendimore\n"
                          "Exec=")
        + desktopEntryExec(exePath)
        + QStringLiteral("\nIcon=") + escapedString(icon)
        + QStringLiteral("\n"
                         "Terminal=false\n");
}

bool writeShortcut(const QString &shortcutPath, const QString &exePath, bool executable)
{
    if (!QDir().mkpath(QFileInfo(shortcutPath).absolutePath()))
        return false;
#ifdef _WIN32
    Q_UNUSED(executable);
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return false;
    bool saved = false;
    IPersistFile *file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
        link->SetPath(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(exePath).utf16()));
        saved = file->Save(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(shortcutPath).utf16()),
                           FALSE) == S_OK;
        file->Release();
    }
    link->Release();
    return saved;
#else
    // A temporary file renamed over the old entry: a failed write never leaves half an entry.
    QSaveFile file(shortcutPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = desktopEntryText(exePath).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // File managers start a desktop entry lying on the desktop only when it is executable.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions runnable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!file.setPermissions(executable ? readable | runnable : readable)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
#endif
}

bool DeleteToRecycleBin(const QString &path)
{
#ifndef _WIN32
    // When the home trash cannot be made, Qt still reports success and moves the file into
    // "files" below the working folder; refuse instead, so the file stays where the user knows it.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    const bool existed = QFileInfo(trash).isDir();
    if (!QDir().mkpath(trash + QStringLiteral("/files")) || !QDir().mkpath(trash + QStringLiteral("/info")))
        return false;
    if (!existed)
        QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    return QFile::moveToTrash(path);
}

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
    if (folder.isEmpty())
        return;
    const QString path = folder + shortcutFileName();
    const bool executable = folderId == kFolderDesktop;

    if (QFileInfo(path).isFile()) {
        const QString question = folderLabel + QStringLiteral(" には既に ") + shortcutFileName()
            + QStringLiteral(" が存在します。") + crlf + QStringLiteral("更新しますか？") + crlf + crlf
            + QStringLiteral("[はい]: 更新, [いいえ]: 削除, [Cancel]: 取消し");
        switch (ask.question(question, true)) {
        case Answer::Yes:
            ask.notice(folderMessage(folderLabel, QStringLiteral(" の "), path,
                                     writeShortcut(path, exePath, executable) ? QStringLiteral("更新しました。")
                                                                              : QStringLiteral("更新できませんでした。")));
            break;
        case Answer::No:
            ask.notice(folderMessage(folderLabel, QStringLiteral(" から "), path,
                                     DeleteToRecycleBin(path)
                                         ? QStringLiteral("削除しました。")
                                         : QStringLiteral("削除できませんでした。") + crlf
                                             + QStringLiteral("削除済み、または他で使用中です。")));
            break;
        case Answer::Cancel:
            return;
        }
    } else {
        ask.notice(folderMessage(folderLabel, QStringLiteral(" に "), path,
                                 writeShortcut(path, exePath, executable) ? QStringLiteral("新規作成しました。")
                                                                          : QStringLiteral("新規作成できませんでした。")));
    }

    if (ask.question(QStringLiteral("フォルダ ") + folderLabel + QStringLiteral(" を開きますか？"), false) == Answer::Yes)
        RevealInExplorer(path, sh);
}

} // namespace wendimore
