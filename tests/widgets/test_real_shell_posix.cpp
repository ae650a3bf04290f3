// SPDX-License-Identifier: MIT
// The real shell on a POSIX desktop: programs on the PATH, and the file manager asked over a
// private session bus with a stand-in file manager. The requests are made by a second run of this
// executable, whose session bus is the private one from its start.
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace wendimore;

namespace {

// These two variables carry the path and the expected answer from runChild to the RealShellChild
// test in the second process. While the first is unset, that test skips itself.
const char childPathVariable[] = "WENDIMORE_SHELL_CHILD_PATH";
const char childExpectVariable[] = "WENDIMORE_SHELL_CHILD_EXPECT";

// Answers on the bus under the interface named in Q_CLASSINFO, and appends the URIs of each call,
// so a request sent twice would show as an extra entry.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QStringList properties;

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId) { shown += uris; }
    void ShowItemProperties(const QStringList &uris, const QString &startupId) { properties += uris; }
};

// One bus for each test. The configuration file and the socket sit in `dir`, which is declared
// before `daemon` and so is destroyed after it.
class PrivateBus : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QProcess daemon;
    QString address;

    void SetUp() override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        QFile config(dir.path() + QStringLiteral("/bus.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // The policy lets any client own any name, which the test needs to take the file manager's
        // name.
        config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1/bus</listen>"
                                    "<auth>EXTERNAL</auth><policy context=\"default\">"
                                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                    "<allow own=\"*\"/></policy></busconfig>")
                         .arg(dir.path())
                         .toUtf8());
        // Closing flushes the text, so the daemon reads a complete file.
        config.close();
        // Without --nofork the daemon could leave this QProcess, and the kill in TearDown would
        // miss it.
        daemon.start(program,
                     {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon.waitForStarted(10000));
        // Output may arrive in pieces, so this waits for a whole line. If the daemon exits or
        // stays silent, the wait fails, the address is empty and the assertion below stops the
        // test.
        while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) { }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }

    void TearDown() override
    {
        // Reached after a skip or a failed set-up too, when the daemon may never have started.
        if (daemon.state() != QProcess::NotRunning) {
            daemon.kill();
            daemon.waitForFinished(10000);
        }
    }

    // Runs the child test in a fresh process on the private bus, serving the bus meanwhile.
    int runChild(const QString &path, bool expectTaken)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QString::fromLatin1(childPathVariable), path);
        environment.insert(QString::fromLatin1(childExpectVariable), expectTaken ? "1" : "0");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // An event loop rather than waitForFinished: the fake file manager lives in this process,
        // and its slots run only while events are handled here.
        QEventLoop loop;
        QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit); // bounds a hung child
        // The filter keeps the child from running the PrivateBus tests, which would start children
        // in turn.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RealShellChild.*")});
        // The negative results lie outside the exit codes a POSIX process can return: -1 for not
        // started, -2 for hung, -3 for crashed.
        if (!child.waitForStarted(10000))
            return -1;
        loop.exec();
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(10000);
            return -2;
        }
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -3;
    }
};

} // namespace

TEST_F(PrivateBus, RealShellAsksTheFileManagerAndReportsWhetherOneAnswered)
{
    // The space makes the URI encoding matter: it must arrive as %20.
    const QString path = dir.path() + QStringLiteral("/My Folder/Wendimore.desktop");

    // No file manager on the bus: nothing takes the request.
    EXPECT_EQ(runChild(path, false), 0);

    QDBusConnection server = QDBusConnection::connectToBus(address, QStringLiteral("wendimore-file-manager"));
    ASSERT_TRUE(server.isConnected());
    FakeFileManager manager;
    // The object goes up before the name is claimed, so whoever finds the name also finds the
    // object.
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                      QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    EXPECT_EQ(runChild(path, true), 0);
    // One URI in each list: the child makes one request of each kind.
    const QStringList uri = {QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)};
    EXPECT_EQ(manager.shown, uri);
    EXPECT_EQ(manager.properties, uri);
    QDBusConnection::disconnectFromBus(QStringLiteral("wendimore-file-manager"));
}

TEST(RealShellChild, ShowsItemsOnTheSessionBus)
{
    if (!qEnvironmentVariableIsSet(childPathVariable))
        GTEST_SKIP() << "run by PrivateBus tests in a process of its own";
    const std::string path = qEnvironmentVariable(childPathVariable).toStdString();
    const bool taken = qEnvironmentVariable(childExpectVariable) == QLatin1String("1");
    // A wrong answer fails the child's test, and the non-zero exit code takes that to runChild's
    // caller.
    EXPECT_EQ(shell().showItems(path), taken);
    EXPECT_EQ(shell().showItemProperties(path), taken);
}

TEST(RealShell, FindsProgramsOnThePath)
{
    EXPECT_TRUE(shell().programExists("sh"));
    EXPECT_FALSE(shell().programExists("wendimore-no-such-program"));
}

#include "test_real_shell_posix.moc"
