// SPDX-License-Identifier: MIT
// The real shell on POSIX desktops: the desktop's URL handlers, QProcess, and the freedesktop file
// manager.
#include "platform/shell.h"

#include "platform/file_manager.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace wendimore {

namespace {

// Carries out desktop requests by converting their strings to QString and passing them to Qt or to
// the file manager functions. The class holds no state of its own. One instance, handed out by
// systemShell, serves all callers.
class QtShell final : public Shell {
public:
    bool openUrl(const std::string &url) override
    {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

    bool startDetached(const std::string &program, const std::vector<std::string> &arguments) override
    {
        QStringList list;
        for (const std::string &argument : arguments)
            list << QString::fromStdString(argument);
        // The arguments travel as a list, so one with spaces or quotes reaches the program as a
        // single argument.
        return QProcess::startDetached(QString::fromStdString(program), list);
    }

    bool programExists(const std::string &program) override
    {
        return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
    }

    bool showItems(const std::string &path) override { return fileManagerShowItem(path); }

    bool showItemProperties(const std::string &path) override { return fileManagerShowProperties(path); }
};

} // namespace

Shell &systemShell()
{
    // Built on the first call and kept until exit; callers get a reference and must not delete it.
    static QtShell real;
    return real;
}

} // namespace wendimore
