#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;

struct WireRequest
{
    QString method;
    QByteArray target;  // path and query, still encoded
    QMap<QString, QString> headers;  // lower-case names
    QByteArray body;
};

// One client connection. Requests are handed out one at a time: the next one is not read
// until the current one is answered with send() or ended with drop().
class WireConnection : public QObject
{
    Q_OBJECT
public:
    explicit WireConnection(QTcpSocket *socket, QObject *parent = nullptr);

    void send(int status, const QList<QPair<QByteArray, QByteArray>> &headers,
              const QByteArray &body);
    // Sends the head of an answer announcing a body of bodyLength (at least 1) bytes, then
    // closes without the body.
    void cut(int status, const QList<QPair<QByteArray, QByteArray>> &headers, qsizetype bodyLength);
    void drop();  // closes at once

signals:
    void requestReady(WireConnection *connection, const WireRequest &request);

private:
    void readMore();
    void parse();
    void fail(int status, const QByteArray &message);
    QByteArray head(int status, const QList<QPair<QByteArray, QByteArray>> &headers,
                    qsizetype bodyLength) const;

    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    bool m_busy = false;
    bool m_keepAlive = true;
    bool m_closing = false;
};
