// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/command_line.h"

#include "build_config.h"
#include "platform/console.h"
#include "platform/display.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <vector>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const wendimore::CommandLine commandLine = wendimore::parseCommandLine(arguments);
    switch (commandLine.action) {
    case wendimore::CommandLine::Run: break;
    case wendimore::CommandLine::Version:
        wendimore::printText(wendimore::StandardStream::Output, wendimore::versionText());
        return 0;
    case wendimore::CommandLine::HelpAll: {
        // Qt prints this one itself, through the C library's streams.
        wendimore::connectStandardStreams();
        QCoreApplication core(argc, argv);
        wendimore::showHelpWithQtOptions();
    }
    case wendimore::CommandLine::Help:
    case wendimore::CommandLine::Usage: {
        // The help text names the program as it was called; no display is needed for it.
        QCoreApplication core(argc, argv);
        if (commandLine.action == wendimore::CommandLine::Help) {
            wendimore::printText(wendimore::StandardStream::Output, wendimore::commandLineHelp());
            return 0;
        }
        wendimore::printText(wendimore::StandardStream::Error,
                             commandLine.error + QLatin1Char('\n') + wendimore::commandLineHelp());
        return 2;
    }
    }

    // An amended copy of the arguments: asking for a platform this way does not reach the programs
    // the clock starts, as the environment variable would. Both outlive the application object.
    std::vector<char *> qtArguments(argv, argv + argc);
    char platformOption[] = "-platform";
    const QString requested = wendimore::platformToRequest(arguments, qEnvironmentVariable("QT_QPA_PLATFORM"),
                                                           qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                           qEnvironmentVariable("XDG_SESSION_TYPE"));
    // Qt would abort without a display; the user gets one line and status 1 instead.
    if (wendimore::displayServerNeeded()
        && wendimore::displayMissing(arguments, requested, qEnvironmentVariable("QT_QPA_PLATFORM"),
                                     qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("wendimore"))).fileName();
        wendimore::printText(wendimore::StandardStream::Error, wendimore::noDisplayMessage(program));
        return 1;
    }
    QByteArray platform = requested.toLocal8Bit();
    if (!platform.isEmpty()) {
        qtArguments.push_back(platformOption);
        qtArguments.push_back(platform.data());
    }
    qtArguments.push_back(nullptr);
    int qtArgc = int(qtArguments.size()) - 1;

    // The desktop matches the windows to the installed application entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(WENDIMORE_APP_ID));
    wendimore::prepareDisplayConnection();
    wendimore::prepareSessionBus();
    QApplication app(qtArgc, qtArguments.data());
    wendimore::Application program(app);
    program.start();
    return program.run();
}
