#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>

class QTcpServer;
class QTimer;

// A network receipt printer on port 9100 of a loopback address of its own (127.0.0.x), keeping
// the bytes of each connection. It can also refuse connections, answer only after a while, or
// drop a connection in the middle of a job.
class FakeNetworkPrinter : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        accept,
        refuse,     // nothing listens: a connection is refused at once
        answerLate, // the handshake completes only after answerDelay (5 s unless set)
        dropMidJob, // the connection is reset once dropAfter bytes have arrived
    };

    explicit FakeNetworkPrinter(Mode mode = Mode::accept, QObject *parent = nullptr);
    ~FakeNetworkPrinter() override;

    // False when no loopback address could be taken.
    bool isReady() const { return m_ready; }
    QString address() const { return m_address; }
    static constexpr quint16 port = 9100;

    // The bytes of each connection so far, in the order the connections came.
    const QList<QByteArray> &connections() const { return m_connections; }
    QByteArray received() const;

    // Counted from now.
    void setAnswerDelay(std::chrono::milliseconds delay);
    // Closes every open connection in order, as a printer that ends the link once it has a job.
    void hangUp();
    void setDropAfter(qint64 bytes) { m_dropAfter = bytes; }

signals:
    void bytesArrived();

private:
    bool take(const QString &address);
    void onNewConnection();
    void fillBacklog();

    Mode m_mode;
    bool m_ready = false;
    QString m_address;
    QTcpServer *m_server = nullptr;
    int m_reserved = -1;             // refuse: a bound socket that never listens
    QList<int> m_fillers;            // answerLate: connections that keep the backlog full
    QList<quint16> m_fillerPorts;
    QTimer *m_answer = nullptr;
    qint64 m_dropAfter = 1024;
    QList<QByteArray> m_connections;
};
