// SPDX-License-Identifier: MIT
// The file manager over D-Bus (org.freedesktop.FileManager1).
#include "platform/file_manager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QUrl>

namespace wendimore {

namespace {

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
    if (!running && !daemon->activatableServiceNames().value().contains(fileManagerService))
        return false;

    QDBusMessage call = QDBusMessage::createMethodCall(
        fileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), fileManagerService, method);
    const QString uri
        = QUrl::fromLocalFile(QString::fromUtf8(path.data(), qsizetype(path.size()))).toString(QUrl::FullyEncoded);
    call << QStringList{uri} << QString();
    // A file manager answers at once; the limit only bounds a hung one.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool fileManagerShowItem(const std::string &path) { return callFileManager(QStringLiteral("ShowItems"), path); }

bool fileManagerShowProperties(const std::string &path)
{
    return callFileManager(QStringLiteral("ShowItemProperties"), path);
}

} // namespace wendimore
