/*
 * Gathers the bytes of each connection in a buffer of its own until the headers and the declared
 * body length have arrived, then appends one Received, answers and closes. Signals drive all of
 * this, so the event loop must run between sending a request and reading received(). Requests are
 * listed in the order they were completed.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

// A one-purpose HTTP server on loopback that records the request lines sent to it and answers
// every request with a fixed status.
class ChatStub : public QObject
{
public:
    struct Received
    {
        QString method;
        QString path;
        QUrlQuery query;
        QByteArray body;
        QString text() const { return query.queryItemValue("text", QUrl::FullyDecoded); }
    };

    explicit ChatStub(int status = 200)
        : m_status(status)
    {
        // With no port given the system picks a free one, which url() reports.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                    // A request may arrive in pieces; wait for the blank line that ends the
                    // headers.
                    if (headerEnd < 0)
                        return;
                    qsizetype length = 0;
                    for (const QByteArray &line : buffer->left(headerEnd).split('\n')) {
                        // The header name and colon take 15 characters, so "Content-Length: 5"
                        // leaves " 5". Without the header the length stays 0.
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    }
                    // The 4 is the blank line's own "\r\n\r\n".
                    if (buffer->size() < headerEnd + 4 + length)
                        return;
                    const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
                    const QUrl url(QString::fromLatin1(requestLine.value(1)));
                    m_received.append({QString::fromLatin1(requestLine.value(0)), url.path(QUrl::FullyDecoded),
                                       QUrlQuery(url.query(QUrl::FullyEncoded)), buffer->mid(headerEnd + 4, length)});
                    buffer->clear();
                    const QByteArray body = m_status == 200 ? "{\"ok\":true}" : "{\"ok\":false}";
                    s->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: application/json\r\n"
                             "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
                // The buffer is a bare pointer shared by both handlers, so it is freed only once
                // the connection ends.
                connect(s, &QTcpSocket::disconnected, s, [s, buffer] {
                    delete buffer;
                    s->deleteLater();
                });
            }
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QList<Received> &received() const { return m_received; }

private:
    QTcpServer m_server;
    int m_status;
    QList<Received> m_received;
};
