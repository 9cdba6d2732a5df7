#pragma once

#include "core/http/http.h"
#include "core/models/common.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

// A hook around every call of a client; none of them rejects or replaces anything.
class Interceptor
{
public:
    virtual ~Interceptor() = default;
    virtual void onRequest(HttpRequest &request) {}
    virtual void onResponse(const HttpResponse &response) {}
    virtual void onError(const HttpFailure &failure) {}
};

// The HTTP client every repository builds for itself: base URL the active environment's
// "API", 30 s time-outs, and the request and error interceptors.
class DioService
{
public:
    DioService();
    explicit DioService(std::vector<std::shared_ptr<Interceptor>> interceptors);

    QCoro::Task<HttpResponse> get(const QString &path, Headers headers = {}, QVariantMap extra = {});
    QCoro::Task<HttpResponse> post(const QString &path, std::optional<QJsonValue> body = {}, Headers headers = {},
                                   QVariantMap extra = {});
    QCoro::Task<HttpResponse> put(const QString &path, std::optional<QJsonValue> body = {}, Headers headers = {},
                                  QVariantMap extra = {});
    QCoro::Task<HttpResponse> patch(const QString &path, std::optional<QJsonValue> body = {}, Headers headers = {},
                                    QVariantMap extra = {});
    QCoro::Task<HttpResponse> del(const QString &path, std::optional<QJsonValue> body = {}, Headers headers = {},
                                  QVariantMap extra = {});

    // Sends a request through the interceptors; throws HttpFailure for anything but 2xx.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    static constexpr int kTimeoutMs = 30000;

    // The shared network access manager (one per process keeps connections alive).
    static QNetworkAccessManager *network();
    static void setNetwork(QNetworkAccessManager *nam);
    // An answer of at least this many bytes (a page of a download) is decoded on a worker thread.
    static constexpr qsizetype kDecodeInPlaceBytes = 16 * 1024;
    // Tests: runs where each answer's body is decoded. Empty: none.
    static void setDecodeHook(std::function<void(qsizetype bytes)> hook);

private:
    std::vector<std::shared_ptr<Interceptor>> m_interceptors;
};

// The address lies on the configured API or on-premise server: same scheme, host and port. A
// relative address always does (it resolves against the base).
bool isOwnServerUrl(const QString &address);

// A plain client without interceptors (chat-bot reports, file downloads, multipart uploads).
QCoro::Task<HttpResponse> sendPlain(HttpRequest request);

// Headers that repositories set explicitly: authorization and the company slug.
class RequestHeaders
{
public:
    // Throws std::runtime_error (a format error) when no company is stored.
    static Headers general();
};

// Passes a failed call on the way repositories do: a socket error or a failure without an
// answer as it is (FailureMessage when it has a text), an answer as its ServerError.
class ServerError : public std::exception
{
public:
    explicit ServerError(Error error)
        : m_error(std::move(error))
        , m_what(m_error.message.toUtf8())
    {
    }
    const Error &error() const { return m_error; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Error m_error;
    QByteArray m_what;
};

class FailureMessage : public std::exception
{
public:
    explicit FailureMessage(QString text)
        : m_text(std::move(text))
        , m_what(m_text.toUtf8())
    {
    }
    QString text() const { return m_text; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_text;
    QByteArray m_what;
};

[[noreturn]] void rethrowRepositoryFailure(const HttpFailure &failure);
// Throws, as a dropped connection would, when the answer is no list page: read leniently, it
// would be an empty page, and a list mirrored into the store would lose its rows.
void refuseUnlessListPage(const HttpResponse &response, PageCountKey key = PageCountKey::TotalPages);
// Throws, as a dropped connection would, unless the answer is one object holding a number under each
// of `required`, and under each of `optional` it names: read leniently, a body without its figures
// would show as real zeros.
void refuseUnlessFigures(const HttpResponse &response, const QStringList &required, const QStringList &optional = {});
// The same for an object answer of days: each value an object whose figures under
// `figures` are numbers, or null or missing for a day without a figure. No day at all is a period
// without sales.
void refuseUnlessDailyFigures(const HttpResponse &response, const QStringList &figures);
// The text a caller shows for an exception thrown by a repository.
QString failureText(std::exception_ptr error);
