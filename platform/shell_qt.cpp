// The real shell: the desktop's URL handlers, QProcess, and the file manager over D-Bus.
#include "platform/shell.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#endif

namespace wendimore {

namespace {

// Carries out requests that leave the process, through Qt, the file manager's D-Bus interface or
// the Windows shell. Strings arrive as UTF-8 and pass through fromUtf8 on their way to Qt. shell()
// hands out the one QtShell unless setShell has installed a replacement, which is looked up at
// each call.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

#ifndef _WIN32
const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");

// Calls one method of the file manager with a single file; false when no session bus or no file
// manager is there to take it.
bool callFileManager(const QString &method, const std::string &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusConnectionInterface *daemon = bus.interface();
    if (!daemon)
        return false;
    const bool running = daemon->isServiceRegistered(fileManagerService).value();
    // A file manager that is not running still counts when the bus can start it on demand; the
    // call below then does so.
    if (!running && !daemon->activatableServiceNames().value().contains(fileManagerService))
        return false;

    QDBusMessage call = QDBusMessage::createMethodCall(fileManagerService, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       fileManagerService, method);
    const QString uri = QUrl::fromLocalFile(fromUtf8(path)).toString(QUrl::FullyEncoded);
    // Both methods take an array of URIs and then a startup id, so even a single file goes in a
    // list.
    call << QStringList{uri} << QString();
    // A file manager answers at once; the limit only bounds a hung one.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    // An error reply and a timeout both have another type, and so come back as false.
    return reply.type() == QDBusMessage::ReplyMessage;
}
#endif

class QtShell final : public Shell {
public:
    bool openUrl(const std::string &url) override
    {
        return QDesktopServices::openUrl(QUrl(fromUtf8(url)));
    }

    bool startDetached(const std::string &program, const std::vector<std::string> &arguments) override
    {
        QStringList list;
        for (const std::string &argument : arguments)
            list << fromUtf8(argument);
        return QProcess::startDetached(fromUtf8(program), list);
    }

    bool programExists(const std::string &program) override
    {
        return !QStandardPaths::findExecutable(fromUtf8(program)).isEmpty();
    }

    bool showItems(const std::string &path) override
    {
#ifdef _WIN32
        // The result tells only whether explorer.exe started, not whether it found the file.
        return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                       {QStringLiteral("/select,") + QDir::toNativeSeparators(fromUtf8(path))});
#else
        return callFileManager(QStringLiteral("ShowItems"), path);
#endif
    }

    bool showItemProperties(const std::string &path) override
    {
#ifdef _WIN32
        // Held in a named variable because info.lpFile points into it during the call.
        const std::wstring file = QDir::toNativeSeparators(fromUtf8(path)).toStdWString();
        SHELLEXECUTEINFOW info = {};
        info.cbSize = sizeof(info);
        // INVOKEIDLIST lets the call reach verbs supplied by the item's context menu handlers, as
        // "properties" is. NO_UI keeps a failure from opening a message box, and NOCLOSEPROCESS
        // asks for the process handle.
        info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        info.lpVerb = L"properties";
        info.lpFile = file.c_str();
        const bool shown = ShellExecuteExW(&info);
        // The handle is the caller's to close; it stays null when no process was started, even on
        // success.
        if (info.hProcess)
            CloseHandle(info.hProcess);
        return shown;
#else
        return callFileManager(QStringLiteral("ShowItemProperties"), path);
#endif
    }
};

Shell *&replacement()
{
    // Being local to the function, the pointer is ready even if setShell runs during static
    // initialisation.
    static Shell *installed = nullptr;
    return installed;
}

} // namespace

Shell &shell()
{
    static QtShell real;
    return replacement() ? *replacement() : real;
}

void setShell(Shell *shellReplacement)
{
    // The replacement is not owned: it must outlive its use, or be cleared with nullptr first.
    replacement() = shellReplacement;
}

} // namespace wendimore
