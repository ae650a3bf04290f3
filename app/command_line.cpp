#include "app/command_line.h"

#include "build_config.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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
const char *const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Analog clock for the desktop."));
    // Qt's own options are single-dash words ("-platform xcb"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const char *name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLine result;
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
        result.action = CommandLine::Usage;
        result.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    return result;
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

void showHelpWithQtOptions()
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(QStringList{QCoreApplication::arguments().value(0), QStringLiteral("--help-all")});
    std::exit(0); // process() has ended the program already
}

QString versionText() { return QStringLiteral("Wendimore " WENDIMORE_FILE_VERSION "\n"); }

QString platformToRequest(const QStringList &arguments, const QString &qpaPlatform, const QString &waylandDisplay,
                          const QString &sessionType)
{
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

} // namespace wendimore
