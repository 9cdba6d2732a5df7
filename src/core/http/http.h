#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <exception>
#include <optional>

// Request or answer headers: names compare without regard to case, order is kept.
class Headers
{
public:
    Headers() = default;
    Headers(std::initializer_list<QPair<QString, QString>> items);

    void set(const QString &name, const QString &value);
    bool contains(const QString &name) const;
    QString value(const QString &name) const;
    void remove(const QString &name);
    bool isEmpty() const { return m_items.isEmpty(); }
    const QList<QPair<QString, QString>> &items() const { return m_items; }

private:
    int indexOf(const QString &name) const;
    QList<QPair<QString, QString>> m_items;
};

// True when text holds a control character (CR, LF, NUL, DEL and their kin).
bool hasControlCharacter(QStringView text);
// Removes every header whose value holds a control character: sent, it could end the header
// line early and add headers of its own. Logs the name of each, never the value.
void dropUnsafeHeaders(Headers &headers);

// A record's id, code or slug as exactly one path segment: every character outside the unreserved
// set is percent-encoded, so a "/", "?" or "#" in it cannot reach another resource or add a query.
// Throws HttpFailure (nothing is sent) for an empty text, "." and "..": a URL reads those as the
// collection itself or its parent, encoded or not.
QString pathSegment(const QString &id);

struct HttpRequest
{
    QString method = QStringLiteral("GET");
    QString baseUrl;
    // Relative to baseUrl (query included), or an absolute URL such as a server's next link.
    QString path;
    Headers headers;
    std::optional<QJsonValue> body;
    QByteArray rawBody; // sent when there is no JSON body
    QVariantMap extra;

    QString fullUrl() const;
    bool extraFlag(const QString &name) const { return extra.value(name).toBool(); }
};

struct HttpResponse
{
    int status = 0;
    QString statusText;
    Headers headers;
    QByteArray raw;
    QJsonValue body = QJsonValue(QJsonValue::Undefined); // the decoded JSON, when the body was JSON
    HttpRequest request;
};

// A failed call: no answer (socket error, time-out, cancelled) or an answer outside 200..299.
class HttpFailure : public std::exception
{
public:
    enum class Kind { Socket, Timeout, Cancelled, Other, Status };

    HttpFailure(Kind kind, QString message, HttpRequest request, std::optional<HttpResponse> response = {});

    Kind kind() const { return m_kind; }
    bool isSocketError() const { return m_kind == Kind::Socket; }
    bool hasResponse() const { return m_response.has_value(); }
    const std::optional<HttpResponse> &response() const { return m_response; }
    const HttpRequest &request() const { return m_request; }
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_message;
    HttpRequest m_request;
    std::optional<HttpResponse> m_response;
    QByteArray m_what;
};
