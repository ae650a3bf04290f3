// SPDX-License-Identifier: MIT
#include "desktop/launchers.h"

#include "build_config.h"
#include "platform/paths.h"
#include "platform/data_locations.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace wendimore {

namespace {

// Hands web pages, settings programs, the help file and a file's properties to the desktop through
// Shell, and reports failures through Prompts. Addresses and local files go through openOrTell,
// while programs go through launchFirstInstalled, which walks a list in order of preference. The
// help file is first searched for by path text and then opened as a file URL.
const QString crlf = QStringLiteral("\r\n");

// Opens an address or a local file with the desktop's handler; tells the user when none took it.
bool openOrTell(const QString &url, const QString &failure, const QString &shown, Prompts &ask, Shell &sh)
{
    // `url` and `shown` are separate because help passes an encoded file URL but shows the user
    // the native path.
    if (sh.openUrl(url.toStdString()))
        return true;
    ask.notice(failure + crlf + crlf + shown + crlf + crlf
               + QStringLiteral("開くためのアプリケーションが見つかりません。"));
    return false;
}

bool openWebPage(const QString &page, Prompts &ask, Shell &sh)
{
    return openOrTell(page, QStringLiteral("ページを開けませんでした。"), page, ask, sh);
}

} // namespace

// The order of the list is the preference, and the first usable candidate settles the result
// either way. With A missing, B installed but failing to start, and C installed, the notice names
// B and C is not tried.
bool launchFirstInstalled(const std::vector<LaunchCandidate> &candidates, const QString &failure, Prompts &ask,
                          Shell &sh)
{
    for (const LaunchCandidate &candidate : candidates) {
        // An address has no program to look for, so it is taken as soon as its turn comes;
        // candidates listed after it are never reached.
        if (candidate.address)
            return openOrTell(QString::fromStdString(candidate.program), failure,
                              QString::fromStdString(candidate.program), ask, sh);
        if (!sh.programExists(candidate.program))
            continue;
        if (sh.startDetached(candidate.program, candidate.arguments))
            return true;
        ask.notice(failure + crlf + crlf + QString::fromStdString(candidate.program)
                   + QStringLiteral(" を起動できませんでした。"));
        return false;
    }
    // Reached only when every candidate was a program that does not exist, or when the list was
    // empty.
    QString names;
    for (const LaunchCandidate &candidate : candidates)
        names += crlf + QString::fromStdString(candidate.program);
    ask.notice(failure + crlf + crlf + QStringLiteral("次のどのプログラムも見つかりません:") + names);
    return false;
}

// Differs from openDateTimeTool only in the candidate list and the heading of the notice.
bool openDateTimeSettings(Prompts &ask, Shell &sh)
{
    return launchFirstInstalled(dateTimePageCandidates(), QStringLiteral("日付と時刻の設定を開けませんでした。"), ask,
                                sh);
}

bool openDateTimeTool(Prompts &ask, Shell &sh)
{
    return launchFirstInstalled(dateTimeToolCandidates(), QStringLiteral("日付と時刻の設定ツールを開けませんでした。"),
                                ask, sh);
}

bool openDonationPage(Prompts &ask, Shell &sh) { return openWebPage(QStringLiteral(WENDIMORE_DONATION_PAGE), ask, sh); }

bool openHomePage(Prompts &ask, Shell &sh) { return openWebPage(QStringLiteral(WENDIMORE_HOME_PAGE), ask, sh); }

QString helpFileExtension() { return QString::fromLatin1(helpPageExtension()); }

// "/opt/clock.v2.exe" gives "clock.v2". Without a slash lastIndexOf returns -1, so mid starts at 0
// and keeps the whole text.
QString exeBaseName(const QString &exePath)
{
    const QString path = QDir::fromNativeSeparators(exePath);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) // a leading dot belongs to the name
        name.truncate(dot);
    return name;
}

QString helpFileName(const QString &exePath) { return exeBaseName(exePath) + helpFileExtension(); }

namespace {

// The folder above one that ends in '/', or nothing at a root.
std::optional<QString> parentFolder(const QString &folder)
{
    // The closing slash goes first, so that the last slash left is the parent's: "/usr/bin/"
    // becomes "/usr/bin" and yields "/usr/", then "/", and then nothing.
    QString trimmed = folder;
    trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) // also "" (a bare file name) and "/"
        return std::nullopt;
    if (nativePathStyle() == PathStyle::Windows) {
        // "C:/" and "//server/share/" are roots.
        if (trimmed.size() == 2 && trimmed[1] == QLatin1Char(':'))
            return std::nullopt;
        // "//server/share" holds three slashes and is a root; "//server/share/app" holds four and
        // still leads up to "//server/share/".
        if (trimmed.startsWith(QStringLiteral("//")) && trimmed.count(QLatin1Char('/')) <= 3)
            return std::nullopt;
    }
    return trimmed.left(slash + 1);
}

} // namespace

// The caller supplies the file test, so the walk itself never touches the disk. It ends because
// each parent is shorter than the folder before it.
std::optional<QString> findHelpFile(const QString &exePath, const std::function<bool(const QString &)> &isFile)
{
    const QString path = QDir::fromNativeSeparators(exePath);
    const QString name = helpFileName(path);
    // A bare file name gives an empty folder rather than no folder, so the loop still runs once
    // and tries the help file's name alone.
    std::optional<QString> folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    while (folder) {
        const QString candidate = *folder + name;
        if (isFile(candidate))
            return candidate;
        folder = parentFolder(*folder);
    }
    const std::string exeDir = extractFileDir(path.toStdString());
    if (exeDir.empty())
        return std::nullopt;
    // Converted to forward slashes like the candidates above, so callers get one form whichever
    // place matched.
    const QString installed
        = QDir::fromNativeSeparators(QString::fromStdString(installedDataFolder(exeDir))) + QLatin1Char('/') + name;
    if (isFile(installed))
        return installed;
    return std::nullopt;
}

void showHelp(const QString &exePath, Prompts &ask, Shell &sh)
{
    const std::optional<QString> found
        = findHelpFile(exePath, [](const QString &candidate) { return QFileInfo(candidate).isFile(); });
    // The URL is fully encoded, so a space in the path reaches the shell as %20.
    if (found)
        openOrTell(QUrl::fromLocalFile(*found).toString(QUrl::FullyEncoded),
                   QStringLiteral("ヘルプを開けませんでした。"), QDir::toNativeSeparators(*found), ask, sh);
    else
        ask.notice(QStringLiteral("HelpFile Not Found.\r\n\r\n") + helpFileName(exePath));
}

// The file is not checked for existence here; the answer rests on what the shell reports.
bool ShowFileProperties(const QString &fileName, Prompts &ask, Shell &sh)
{
    const QString native = QDir::toNativeSeparators(fileName);
    if (sh.showItemProperties(native.toStdString()))
        return true;
    ask.notice(QStringLiteral("プロパティを表示できませんでした。") + crlf + crlf + native + crlf + crlf
               + QStringLiteral("ファイルマネージャーが応答しません。"));
    return false;
}

} // namespace wendimore
