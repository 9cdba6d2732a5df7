#include "fakenetworkprinter.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(const QString &address, quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, address.toLatin1().constData(), &a.sin_addr);
    return a;
}

// Each printer of a run gets its own address, starting from one that depends on the process, so
// test programs running side by side rarely meet on the same one.
int nextHost()
{
    static int host = 2 + int(QCoreApplication::applicationPid() % 200);
    const int taken = host;
    host = host >= 253 ? 2 : host + 1;
    return taken;
}

} // namespace

FakeNetworkPrinter::FakeNetworkPrinter(Mode mode, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
    for (int attempt = 0; attempt < 50 && !m_ready; ++attempt)
        m_ready = take(QStringLiteral("127.0.0.%1").arg(nextHost()));
}

FakeNetworkPrinter::~FakeNetworkPrinter()
{
    if (m_reserved >= 0)
        ::close(m_reserved);
    for (int fd : std::as_const(m_fillers))
        ::close(fd);
}

bool FakeNetworkPrinter::take(const QString &address)
{
    if (m_mode == Mode::refuse) {
        // Bound but not listening: the address and port stay ours, and every connection is refused.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in a = loopback(address, port);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0) {
            ::close(fd);
            return false;
        }
        m_reserved = fd;
        m_address = address;
        return true;
    }
    auto *server = new QTcpServer(this);
    if (m_mode == Mode::answerLate)
        server->setListenBacklogSize(0);
    if (!server->listen(QHostAddress(address), port)) {
        delete server;
        return false;
    }
    m_server = server;
    m_address = address;
    connect(server, &QTcpServer::newConnection, this, &FakeNetworkPrinter::onNewConnection);
    if (m_mode == Mode::answerLate) {
        // With the backlog full the system drops new handshakes; after the delay the queue is
        // emptied and the callers' next attempt gets through.
        server->pauseAccepting();
        fillBacklog();
        m_answer = new QTimer(this);
        m_answer->setSingleShot(true);
        connect(m_answer, &QTimer::timeout, server, &QTcpServer::resumeAccepting);
        m_answer->start(std::chrono::milliseconds(5000));
    }
    return true;
}

void FakeNetworkPrinter::fillBacklog()
{
    // With a backlog of 0 the queue holds one connection: this one.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in a = loopback(m_address, port);
    ::connect(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a);
    sockaddr_in local{};
    socklen_t len = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &len);
    m_fillers.append(fd);
    m_fillerPorts.append(ntohs(local.sin_port));
}

void FakeNetworkPrinter::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_fillerPorts.contains(socket->peerPort())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const qsizetype index = m_connections.size();
        m_connections.append(QByteArray());
        if (m_mode == Mode::dropMidJob)
            socket->setReadBufferSize(4096); // unread bytes stay with the system, so the close resets
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
            m_connections[index] += socket->readAll();
            emit bytesArrived();
            if (m_mode == Mode::dropMidJob && m_connections[index].size() >= m_dropAfter) {
                socket->abort();
                socket->deleteLater();
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FakeNetworkPrinter::hangUp()
{
    if (!m_server)
        return;
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>()) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
    }
}

void FakeNetworkPrinter::setAnswerDelay(std::chrono::milliseconds delay)
{
    if (m_answer)
        m_answer->start(delay);
}

QByteArray FakeNetworkPrinter::received() const
{
    QByteArray all;
    for (const QByteArray &c : m_connections)
        all += c;
    return all;
}
