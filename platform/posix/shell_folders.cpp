// SPDX-License-Identifier: MIT
#include "platform/shell_folders.h"

#include "platform/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace wendimore {

namespace {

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

QString folderPath(int folderId)
{
    switch (folderId) {
    case kFolderDesktop: return desktopFolder();
    case kFolderPrograms:
        return xdgBase("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/applications");
    case kFolderStartup: return xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/autostart");
    default: return {};
    }
}

} // namespace

QString shortcutFileName() { return QStringLiteral("Wendimore.desktop"); }

QString GetSpecialFolderPath(int folderId)
{
    QString folder = folderPath(folderId);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool writeShortcut(const QString &shortcutPath, const QString &exePath, bool executable)
{
    if (!QDir().mkpath(QFileInfo(shortcutPath).absolutePath()))
        return false;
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
    const QFileDevice::Permissions readable
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions runnable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!file.setPermissions(executable ? readable | runnable : readable)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DeleteToRecycleBin(const QString &path)
{
    // When the home trash cannot be made, Qt still reports success and moves the file into
    // "files" below the working folder; refuse instead, so the file stays where the user knows it.
    const QString trash
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    const bool existed = QFileInfo(trash).isDir();
    if (!QDir().mkpath(trash + QStringLiteral("/files")) || !QDir().mkpath(trash + QStringLiteral("/info")))
        return false;
    if (!existed)
        QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFile::moveToTrash(path);
}

} // namespace wendimore
