// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "build_config.h"
#include "platform/data_locations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace wendimore {

namespace {

// Options that Qt's application objects and the X11 platform take out of the command line.
// Accepted here so that nothing Qt understands is refused; Qt acts on them itself.
const char *const kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "visual",          "session",
    "style",           "stylesheet",
    "qmljsdebugger",
};
// Flags without a value: the word that follows one is parsed on its own, not consumed with it.
const char *const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// Shared by parsing and both help texts, so the options accepted and the options described come
// from one list.
void describe(QCommandLineParser &parser)
{
    // Qt's own options are single-dash words ("-platform xcb"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const char *name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Accepted when parsed, but left out of the generated option list.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The lines above the options: what the program is, where its settings live, its language.
void describeProgram(QCommandLineParser &parser)
{
    describe(parser);
    // The path arrives as file-name bytes, so it is decoded the way Qt decodes file names before
    // it goes into the text.
    const QString settingsFile = QFile::decodeName(QByteArray::fromStdString(GetAppIniFileName1()));
    parser.setApplicationDescription(
        QStringLiteral("Wendimore, an analog clock for the desktop: a borderless clock window and a settings\n"
                       "window that changes it while it runs; right-click the clock for its menu.\n"
                       "Settings: %1\n"
                       "(read at start-up, written when the program closes).\n"
                       "Its windows, menus and messages are in Japanese.")
            .arg(settingsFile));
}

// Takes one entry of a platform list and drops any parameters after a colon, so "xcb:x=1" is
// judged as "xcb". The prefix test also covers variants such as "wayland-egl". An empty name means
// Qt's default, which counts as needing a display.
bool needsDisplayServer(const QString &platform)
{
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    return name.isEmpty() || name.startsWith(QLatin1String("xcb")) || name.startsWith(QLatin1String("wayland"));
}

// The value of Qt's option NAME given as "-NAME VALUE" or "--NAME VALUE", as Qt reads it.
QString qtOptionValue(const QStringList &arguments, const QString &name)
{
    QString value;
    // Skips the program name and stops one short of the end, so an option with nothing after it is
    // ignored. There is no early exit: with "-platform xcb -platform offscreen" the last value,
    // "offscreen", wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1Char('-') + name || arguments[i] == QLatin1String("--") + name)
            value = arguments[i + 1];
    }
    return value;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLine result;
    // parse() only reports, whereas process() would print and exit by itself; the caller decides
    // what to do. A parse error outranks everything, even a --help beside it.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Usage;
        result.error = parser.errorText();
    } else if (parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::HelpAll;
    } else if (parser.isSet(QStringLiteral("help"))) {
        result.action = CommandLine::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.action = CommandLine::Version;
    } else if (!parser.positionalArguments().isEmpty()) {
        // Tested last, so "--help extra" still shows the help. The action stays Run when no branch
        // applies.
        result.action = CommandLine::Usage;
        result.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    return result;
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    describeProgram(parser);
    return parser.helpText();
}

void showHelpWithQtOptions()
{
    QCommandLineParser parser;
    describeProgram(parser);
    // The real arguments are replaced by the program name and --help-all alone, so process()
    // always takes its help path.
    parser.process(QStringList{QCoreApplication::arguments().value(0), QStringLiteral("--help-all")});
    std::exit(0); // process() has ended the program already
}

// Adjacent literals are joined at compile time, so the version macro must itself be a string
// literal.
QString versionText() { return QStringLiteral("Wendimore " WENDIMORE_FILE_VERSION "\n"); }

QString platformToRequest(const QStringList &arguments, const QString &qpaPlatform, const QString &waylandDisplay,
                          const QString &sessionType)
{
    // An explicit choice comes first: the environment variable, then the option, whose mere
    // presence is enough. After that, either sign of a Wayland session leads to the request.
    if (!qpaPlatform.isEmpty())
        return {};
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return {};
    }
    if (waylandDisplay.isEmpty() && sessionType != QLatin1String("wayland"))
        return {};
    // Wayland stays the fallback where no XWayland runs, rather than no clock at all.
    return QStringLiteral("xcb;wayland");
}

bool displayMissing(const QStringList &arguments, const QString &requestedPlatform, const QString &qpaPlatform,
                    const QString &display, const QString &waylandDisplay)
{
    // One named display settles it, whichever platform is chosen.
    if (!display.isEmpty() || !waylandDisplay.isEmpty()
        || !qtOptionValue(arguments, QStringLiteral("display")).isEmpty())
        return false;
    QString platforms = qtOptionValue(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = !requestedPlatform.isEmpty() ? requestedPlatform : qpaPlatform;
    // An empty string splits into one empty entry, which needs a display, so having no choice at
    // all yields true. "xcb;offscreen" yields false, because offscreen can start without one.
    const QStringList entries = platforms.split(QLatin1Char(';'));
    return std::all_of(entries.begin(), entries.end(), needsDisplayServer);
}

QString noDisplayMessage(const QString &programName)
{
    // A single arg() call fills both places marked %1.
    return QStringLiteral("%1: no display to show the clock on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it "
                          "from a desktop session, or name an X display: %1 -display :0\n")
        .arg(programName);
}

} // namespace wendimore
