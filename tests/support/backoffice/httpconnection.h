#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;

struct HttpRequest
{
    QString method;
    QByteArray target;  // path and query, still encoded
    QMap<QString, QString> headers;  // lower-case names
    QByteArray body;
};

// One client connection. Requests are handed out one at a time: the next one is not read
// until the current one is answered with send() or ended with drop().
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    explicit HttpConnection(QTcpSocket *socket, QObject *parent = nullptr);

    void send(int status, const QList<QPair<QByteArray, QByteArray>> &headers,
              const QByteArray &body);
    void drop();

signals:
    void requestReady(HttpConnection *connection, const HttpRequest &request);

private:
    void readMore();
    void parse();
    void fail(int status, const QByteArray &message);

    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    bool m_busy = false;
    bool m_keepAlive = true;
    bool m_closing = false;
};
