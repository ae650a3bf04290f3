// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>

namespace wendimore {

namespace {

constexpr int kRaiseTimeoutMs = 5000;
const QString kObjectPath = QStringLiteral("/");
const QString kInterface = QStringLiteral("org.parsenholt.Wendimore");

// One name per settings file and display: clocks on other displays, or with other settings
// (the benchmarks run several side by side), are apart.
QString busName(const QByteArray &settingsFile)
{
    // The path as bytes: it need not be UTF-8.
    const QByteArray place = settingsFile + '\n' + QGuiApplication::platformName().toUtf8() + '\n' + qgetenv("DISPLAY")
        + '\n' + qgetenv("WAYLAND_DISPLAY");
    const QByteArray digest = QCryptographicHash::hash(place, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("org.parsenholt.Wendimore.I") + QString::fromLatin1(digest);
}

} // namespace

bool SingleInstance::claim(const QByteArray &settingsFile)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    const QString name = busName(settingsFile);
    if (bus.registerService(name)) {
        bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots);
        return true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(name, kObjectPath, kInterface, QStringLiteral("Raise"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, kRaiseTimeoutMs);
    // A holder that does not answer (it is ending, or hangs) leaves this start to run on its own.
    return reply.type() != QDBusMessage::ReplyMessage;
}

} // namespace wendimore
