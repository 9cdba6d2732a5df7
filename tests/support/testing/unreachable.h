#pragma once

#include <QHostAddress>
#include <QString>
#include <QTcpSocket>

// A port of 127.0.0.1 where nothing listens for as long as the test runs: it stays bound (not
// listening, not shared), so a connection there is refused, and no other test's server can start
// listening on it meanwhile, as one could on a port that was merely closed again.
inline quint16 unreachablePort()
{
    static QTcpSocket *const held = [] {
        auto *socket = new QTcpSocket; // kept to the end of the process
        socket->bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
        return socket;
    }();
    return held->localPort();
}

inline QString unreachableAddress()
{
    return QStringLiteral("127.0.0.1:%1").arg(unreachablePort());
}
