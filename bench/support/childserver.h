#pragma once
// A stand-in back office in a child process (the bench itself with its serve arguments), as a remote
// server works beside the client: started, its lines passed on, until it says "ready ...".
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace ChildServer {

// The words after "ready" on the child's ready line; empty when it ended or said nothing in 10 min.
inline QList<QByteArray> start(QProcess &server, const QStringList &arguments)
{
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), arguments);
    while (server.waitForReadyRead(600000)) {
        while (server.canReadLine()) {
            const QByteArray line = server.readLine().trimmed();
            if (line.startsWith("ready "))
                return line.mid(6).split(' ');
            std::printf("%s\n", line.constData());
        }
    }
    return {};
}

} // namespace ChildServer
