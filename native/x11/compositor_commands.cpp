// SPDX-License-Identifier: MIT
#include "native/compositor_commands.h"

#include <QByteArray>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWindow>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace wendimore {

namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kRunCommand = 0;
// A header: the magic, then the payload's length and its type, in the machine's byte order.
constexpr std::size_t kHeaderSize = sizeof kMagic + 2 * sizeof(std::uint32_t);
// Long enough for a compositor that is busy; a compositor that does not answer in it has hung.
constexpr int kAnswerMs = 1000;

class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::send(fd, data.constData() + done, std::size_t(data.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool readAll(int fd, char *data, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::recv(fd, data + done, size - done, 0);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// Runs commands through Sway's IPC socket (sway-ipc(7)) and returns the compositor's answer.
std::optional<QByteArray> runCommands(const QByteArray &commands)
{
    const QByteArray path = qgetenv("SWAYSOCK");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return std::nullopt;
    const timeval timeout{kAnswerMs / 1000, (kAnswerMs % 1000) * 1000};
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return std::nullopt;

    QByteArray message(kMagic, sizeof kMagic);
    const std::uint32_t header[] = {std::uint32_t(commands.size()), kRunCommand};
    message.append(reinterpret_cast<const char *>(header), sizeof header);
    message.append(commands);
    char answerHeader[kHeaderSize];
    if (!writeAll(socket.fd(), message) || !readAll(socket.fd(), answerHeader, sizeof answerHeader)
        || std::memcmp(answerHeader, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::uint32_t length = 0, type = 0;
    std::memcpy(&length, answerHeader + sizeof kMagic, sizeof length);
    std::memcpy(&type, answerHeader + sizeof kMagic + sizeof length, sizeof type);
    if (type != kRunCommand || length > (1u << 20))
        return std::nullopt;
    QByteArray answer(qsizetype(length), Qt::Uninitialized);
    if (!readAll(socket.fd(), answer.data(), length))
        return std::nullopt;
    return answer;
}

// Each command answers with an object of its own.
bool allSucceeded(const QByteArray &answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isArray() || document.array().isEmpty())
        return false;
    for (const QJsonValue &result : document.array())
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

// The compositor's configure reaches the toolkit as an event of the X server; the caller reads the
// new bounds at once (a size setter runs the resize handler inside the call). User input waits.
void awaitBounds(QWindow *window, const QRect &bounds)
{
    if (window->geometry() == bounds)
        return;
    QEventLoop loop;
    const auto arrived = [&] {
        if (window->geometry() == bounds)
            loop.quit();
    };
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(window, changed, &loop, arrived);
    QTimer::singleShot(kAnswerMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool setBoundsThroughCompositor(QWindow *window, const QRect &bounds)
{
    if (!window || !window->handle())
        return false;
    // The compositor counts in the X server's pixels.
    const qreal ratio = window->devicePixelRatio();
    const QRect native(QPoint(qRound(bounds.x() * ratio), qRound(bounds.y() * ratio)),
                       QSize(qRound(bounds.width() * ratio), qRound(bounds.height() * ratio)));
    // Both in one transaction: a size alone keeps the window's centre.
    const QByteArray commands = QStringLiteral("[id=%1] resize set width %2 px height %3 px, move absolute position %4 px %5 px")
                                    .arg(window->winId())
                                    .arg(native.width())
                                    .arg(native.height())
                                    .arg(native.x())
                                    .arg(native.y())
                                    .toLatin1();
    const std::optional<QByteArray> answer = runCommands(commands);
    if (!answer || !allSucceeded(*answer))
        return false;
    awaitBounds(window, bounds);
    return true;
}

} // namespace wendimore
