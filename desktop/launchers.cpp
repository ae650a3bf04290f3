#include "desktop/launchers.h"

#include "build_config.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace wendimore {

const std::vector<LaunchCandidate> &dateTimePageCandidates()
{
    // One per desktop's settings application; each opens straight on its date-and-time page.
    static const std::vector<LaunchCandidate> candidates = {
        {"gnome-control-center", {"datetime"}},     // GNOME
        {"systemsettings", {"kcm_clock"}},          // KDE Plasma
        {"cinnamon-settings", {"calendar"}},        // Cinnamon
        {"budgie-control-center", {"datetime"}},    // Budgie
    };
    return candidates;
}

const std::vector<LaunchCandidate> &dateTimeToolCandidates()
{
    // Tools that show only the date-and-time settings, without the settings application around them.
    static const std::vector<LaunchCandidate> candidates = {
        {"time-admin", {}},                         // GNOME system tools
        {"mate-time-admin", {}},                    // MATE
        {"lxqt-admin-time", {}},                    // LXQt
        {"kcmshell6", {"kcm_clock"}},               // KDE Plasma 6: one module on its own
        {"kcmshell5", {"kcm_clock"}},               // KDE Plasma 5
    };
    return candidates;
}

bool launchFirstInstalled(const std::vector<LaunchCandidate> &candidates, Shell &sh)
{
    for (const LaunchCandidate &candidate : candidates) {
        if (sh.programExists(candidate.program))
            return sh.startDetached(candidate.program, candidate.arguments);
    }
    return false;
}

bool openDateTimeSettings(Shell &sh)
{
    return launchFirstInstalled(dateTimePageCandidates(), sh);
}

bool openDateTimeTool(Shell &sh)
{
    return launchFirstInstalled(dateTimeToolCandidates(), sh);
}

bool openDonationPage(Shell &sh)
{
    return sh.openUrl(WENDIMORE_DONATION_PAGE);
}

bool openHomePage(Shell &sh)
{
    return sh.openUrl(WENDIMORE_HOME_PAGE);
}

QString helpFileExtension()
{
#ifdef _WIN32
    return QStringLiteral(".chm");
#else
    return QStringLiteral(".html");
#endif
}

QString exeBaseName(const QString &exePath)
{
    const QString path = QDir::fromNativeSeparators(exePath);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) // a leading dot belongs to the name
        name.truncate(dot);
    return name;
}

QString helpFileName(const QString &exePath)
{
    return exeBaseName(exePath) + helpFileExtension();
}

namespace {

// The folder above one that ends in '/', or nothing at a root.
std::optional<QString> parentFolder(const QString &folder)
{
    QString trimmed = folder;
    trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) // also "" (a bare file name) and "/"
        return std::nullopt;
#ifdef _WIN32
    // "C:/" and "//server/share/" are roots.
    if (trimmed.size() == 2 && trimmed[1] == QLatin1Char(':'))
        return std::nullopt;
    if (trimmed.startsWith(QStringLiteral("//")) && trimmed.count(QLatin1Char('/')) <= 3)
        return std::nullopt;
#endif
    return trimmed.left(slash + 1);
}

} // namespace

std::optional<QString> findHelpFile(const QString &exePath, const std::function<bool(const QString &)> &isFile)
{
    const QString path = QDir::fromNativeSeparators(exePath);
    const QString name = helpFileName(path);
    std::optional<QString> folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    while (folder) {
        const QString candidate = *folder + name;
        if (isFile(candidate))
            return candidate;
        folder = parentFolder(*folder);
    }
    return std::nullopt;
}

void showHelp(const QString &exePath, Prompts &ask, Shell &sh)
{
    const std::optional<QString> found =
        findHelpFile(exePath, [](const QString &candidate) { return QFileInfo(candidate).isFile(); });
    if (found)
        sh.openUrl(QUrl::fromLocalFile(*found).toString(QUrl::FullyEncoded).toStdString());
    else
        ask.notice(QStringLiteral("HelpFile Not Found.\r\n\r\n") + helpFileName(exePath));
}

bool ShowFileProperties(const QString &fileName, Shell &sh)
{
    return sh.showItemProperties(QDir::toNativeSeparators(fileName).toStdString());
}

} // namespace wendimore
