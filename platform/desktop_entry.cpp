// SPDX-License-Identifier: MIT
#include "platform/desktop_entry.h"

#include "build_config.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace wendimore {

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
        + desktopEntryExec(exePath) + QStringLiteral("\nIcon=") + escapedString(icon)
        + QStringLiteral("\n"
                         "Terminal=false\n");
}

} // namespace wendimore
