/*
 * Turns the bytes of one TCP socket into HTTP/1.x requests and writes the answers back. Arriving
 * data collects in a buffer, from which parse() cuts one complete request and hands it out by
 * signal; m_busy then holds further parsing until the answer is sent. After an answer the
 * connection either closes or goes on with what is already buffered. Once m_closing is set,
 * nothing more is parsed or answered. The object deletes itself when the socket disconnects, so a
 * receiver must not keep its pointer beyond that.
 */
#include "httpconnection.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// While no blank line has been found, the buffer may grow to this size before the request is
// refused with 431.
constexpr qsizetype MaxHeaderBytes = 64 * 1024;
constexpr qsizetype MaxBodyBytes = 256 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

} // namespace

WireConnection::WireConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent), m_socket(socket)
{
    // As a child, the socket is destroyed together with this object.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &WireConnection::readMore);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void WireConnection::readMore()
{
    if (!m_socket)
        return;
    m_buffer += m_socket->readAll();
    // This bound also covers the time a request is being answered, when parse() returns at once
    // and the buffer would otherwise grow freely.
    if (m_buffer.size() > MaxHeaderBytes + MaxBodyBytes) {
        drop();
        return;
    }
    parse();
}

void WireConnection::parse()
{
    if (m_busy || m_closing)
        return;
    // Data may arrive in pieces. Until the blank line is there the buffer is left untouched, and
    // the next piece starts the search again.
    const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_buffer.size() > MaxHeaderBytes)
            fail(431, "Request header too large");
        return;
    }

    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        fail(400, "Malformed request line");
        return;
    }

    WireRequest request;
    request.method = QString::fromLatin1(requestLine[0]).toUpper();
    request.target = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon (-1) as well as one with an empty name (0).
        if (colon <= 0) {
            fail(400, "Malformed header");
            return;
        }
        const QString name = QString::fromLatin1(line.left(colon).trimmed()).toLower();
        const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
        // Repeated headers are joined, so "a" and "b" become "a, b". A repeated Content-Length
        // becomes "5, 5", which fails the number test below.
        if (request.headers.contains(name))
            request.headers[name] += QStringLiteral(", ") + value;
        else
            request.headers.insert(name, value);
    }

    // The body's end is found by Content-Length alone, so a chunked body could not be told apart
    // from the next request.
    if (request.headers.contains(QStringLiteral("transfer-encoding"))) {
        fail(501, "Chunked request bodies are not supported");
        return;
    }
    qsizetype length = 0;
    if (request.headers.contains(QStringLiteral("content-length"))) {
        bool ok = false;
        length = request.headers.value(QStringLiteral("content-length")).toLongLong(&ok);
        if (!ok || length < 0) {
            fail(400, "Bad Content-Length");
            return;
        }
        if (length > MaxBodyBytes) {
            fail(413, "Request body too large");
            return;
        }
    }
    const qsizetype bodyStart = headerEnd + 4;
    if (m_buffer.size() - bodyStart < length)
        return;  // wait for the rest of the body

    request.body = m_buffer.mid(bodyStart, length);
    // Removes exactly this request; whatever follows belongs to the next one.
    m_buffer.remove(0, bodyStart + length);

    const QString connection = request.headers.value(QStringLiteral("connection")).toLower();
    // HTTP/1.0 closes unless asked to stay open, while HTTP/1.1 stays open unless asked to close.
    if (requestLine[2] == "HTTP/1.0")
        m_keepAlive = connection.contains(QStringLiteral("keep-alive"));
    else
        m_keepAlive = !connection.contains(QStringLiteral("close"));

    // Set before the signal, because a receiver may call send() straight from it. Set afterwards,
    // it would undo the reset in send() and the connection would never read again.
    m_busy = true;
    emit requestReady(this, request);
}

QByteArray WireConnection::head(int status, const QList<QPair<QByteArray, QByteArray>> &headers,
                                qsizetype bodyLength) const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bool hasType = false;
    for (const auto &[name, value] : headers) {
        // Both headers are worked out below, so a caller's own values are left out to avoid
        // sending them twice.
        const QByteArray lower = name.toLower();
        if (lower == "content-length" || lower == "connection")
            continue;
        hasType = hasType || lower == "content-type";
        out += name + ": " + value + "\r\n";
    }
    if (!hasType)
        out += "Content-Type: application/json\r\n";
    out += "Content-Length: " + QByteArray::number(bodyLength) + "\r\n";
    out += m_keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    return out;
}

void WireConnection::send(int status, const QList<QPair<QByteArray, QByteArray>> &headers,
                          const QByteArray &body)
{
    if (!m_socket || m_closing)
        return;
    m_socket->write(head(status, headers, body.size()) + body);

    m_busy = false;
    if (!m_keepAlive) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    // The next request may already be buffered; read it from the event loop, not from here.
    QTimer::singleShot(0, this, &WireConnection::parse);
}

void WireConnection::cut(int status, const QList<QPair<QByteArray, QByteArray>> &headers,
                         qsizetype bodyLength)
{
    if (!m_socket || m_closing)
        return;
    m_closing = true;
    m_busy = false;
    // At least one byte is announced, since a length of 0 would make the head a complete answer.
    m_socket->write(head(status, headers, qMax<qsizetype>(bodyLength, 1)));
    m_socket->disconnectFromHost();  // flushes the head first
}

void WireConnection::drop()
{
    m_closing = true;
    m_busy = false;
    if (m_socket)
        m_socket->abort();
    // Covers the case where the socket is already gone and no disconnected signal will come.
    deleteLater();
}

void WireConnection::fail(int status, const QByteArray &message)
{
    // After a fault the start of the next request is unknown, so the buffer is thrown away and
    // send() closes the connection.
    m_keepAlive = false;
    m_buffer.clear();
    // The message goes into the JSON as it is, so it must not contain quotes or backslashes.
    send(status, {}, R"({"error":{"code":)" + QByteArray::number(status) + R"(,"message":")"
                         + message + R"(","detail":{}}})");
}
