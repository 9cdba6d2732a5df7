#include "core/http/dioservice.h"

#include "core/config.h"
#include "core/http/interceptors.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/preferences.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThreadPool>
#include <stdexcept>

namespace {

QPointer<QNetworkAccessManager> g_network;

HttpFailure::Kind kindOf(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailure::Kind::Socket;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    // The transfer time-out aborts the reply, and the client cancels no request of its own.
    case QNetworkReply::OperationCanceledError:
        return HttpFailure::Kind::Timeout;
    default:
        return HttpFailure::Kind::Other;
    }
}

QByteArray encodeBody(const HttpRequest &r)
{
    if (!r.body)
        return r.rawBody;
    const QJsonValue &b = *r.body;
    if (b.isObject())
        return QJsonDocument(b.toObject()).toJson(QJsonDocument::Compact);
    if (b.isArray())
        return QJsonDocument(b.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(QJsonArray{b}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

std::function<void(qsizetype)> g_decodeHook;

QJsonValue decodeBody(const QByteArray &raw)
{
    if (g_decodeHook)
        g_decodeHook(raw.size());
    if (raw.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(raw, &err);
    if (err.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

// One exchange on the wire, with no hooks: an answer of any status, or a failure without one.
QCoro::Task<HttpResponse> transmit(HttpRequest request)
{
    // Qt sends a raw header as it is given, line breaks included.
    dropUnsafeHeaders(request.headers);
    QNetworkRequest nr{QUrl(request.fullUrl(), QUrl::TolerantMode)};
    nr.setTransferTimeout(DioService::kTimeoutMs);
    // A redirect is never followed: Qt would send this request's headers (the session's token,
    // the sign-in's credentials) on to whatever host the answer names.
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &h : request.headers.items())
        nr.setRawHeader(h.first.toUtf8(), h.second.toUtf8());
    const QByteArray method = request.method.toUpper().toUtf8();
    const QByteArray payload = encodeBody(request);

    QNetworkReply *reply = nullptr;
    QNetworkAccessManager *nam = DioService::network();
    if (method == "GET" && payload.isEmpty())
        reply = nam->get(nr);
    else if (method == "POST")
        reply = nam->post(nr, payload);
    else if (method == "PUT")
        reply = nam->put(nr, payload);
    else
        reply = nam->sendCustomRequest(nr, method, payload);

    co_await reply;
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below 200 are about the connection (refused, closed, timed out, cancelled): even
    // when a status line had arrived before the connection broke, there is no answer.
    const int code = int(reply->error());
    if (!status.isValid() || (code > 0 && code < 200)) {
        throw HttpFailure(kindOf(reply->error()), reply->errorString(), request);
    }
    if (status.toInt() >= 300 && status.toInt() <= 399) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        qCWarning(lcHttp).noquote() << "redirect" << status.toInt() << "to" << Mask::url(target.toString())
                                    << "not followed";
        throw HttpFailure(HttpFailure::Kind::Other, Lang::t(QStringLiteral("server_redirect_refused")), request);
    }
    HttpResponse response;
    response.status = status.toInt();
    response.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto &pair : reply->rawHeaderPairs())
        response.headers.set(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    response.raw = reply->readAll();
    if (response.raw.size() < DioService::kDecodeInPlaceBytes) {
        response.body = decodeBody(response.raw);
    } else {
        // Parsed here, a page of a download would hold the screen (and a sale) for tens of milliseconds.
        auto decoded = std::make_shared<QPromise<QJsonValue>>();
        QFuture<QJsonValue> body = decoded->future();
        decoded->start();
        QThreadPool::globalInstance()->start([decoded, raw = response.raw] {
            decoded->addResult(decodeBody(raw));
            decoded->finish();
        });
        response.body = co_await body;
    }
    response.request = std::move(request);
    co_return response;
}

} // namespace

DioService::DioService()
    : DioService({std::make_shared<AppInterceptor>(), std::make_shared<LoggerInterceptor>()})
{
}

DioService::DioService(std::vector<std::shared_ptr<Interceptor>> interceptors)
    : m_interceptors(std::move(interceptors))
{
}

QNetworkAccessManager *DioService::network()
{
    if (!g_network) {
        // Owned by the application object, so it goes with it; without one (a plain test) it
        // lives as long as the process.
        g_network = new QNetworkAccessManager(QCoreApplication::instance());
        g_network->setAutoDeleteReplies(false);
    }
    return g_network;
}

void DioService::setNetwork(QNetworkAccessManager *nam)
{
    g_network = nam;
}

void DioService::setDecodeHook(std::function<void(qsizetype)> hook)
{
    g_decodeHook = std::move(hook);
}

QCoro::Task<HttpResponse> DioService::get(const QString &path, Headers headers, QVariantMap extra)
{
    HttpRequest r;
    r.method = QStringLiteral("GET");
    r.path = path;
    r.headers = std::move(headers);
    r.extra = std::move(extra);
    return send(std::move(r));
}

#define POS_BODY_METHOD(NAME, VERB)                                                                          \
    QCoro::Task<HttpResponse> DioService::NAME(const QString &path, std::optional<QJsonValue> body, Headers headers, \
                                               QVariantMap extra)                                            \
    {                                                                                                        \
        HttpRequest r;                                                                                       \
        r.method = QStringLiteral(VERB);                                                                     \
        r.path = path;                                                                                       \
        r.body = std::move(body);                                                                            \
        r.headers = std::move(headers);                                                                      \
        r.extra = std::move(extra);                                                                          \
        return send(std::move(r));                                                                           \
    }

POS_BODY_METHOD(post, "POST")
POS_BODY_METHOD(put, "PUT")
POS_BODY_METHOD(patch, "PATCH")
POS_BODY_METHOD(del, "DELETE")
#undef POS_BODY_METHOD

QCoro::Task<HttpResponse> DioService::send(HttpRequest request)
{
    auto hooks = m_interceptors; // the client may go away while the answer is awaited
    for (auto &h : hooks)
        h->onRequest(request);

    std::optional<HttpFailure> failure;
    HttpResponse response;
    try {
        response = co_await transmit(request);
    } catch (const HttpFailure &f) {
        failure = f;
    }
    if (!failure && (response.status < 200 || response.status > 299)) {
        failure = HttpFailure(HttpFailure::Kind::Status,
                              QStringLiteral("HTTP %1 %2").arg(response.status).arg(response.statusText), request,
                              response);
    }
    if (failure) {
        for (auto &h : hooks)
            h->onError(*failure);
        throw *failure;
    }
    for (auto &h : hooks)
        h->onResponse(response);
    co_return response;
}

namespace {
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    if (!a.isValid() || !b.isValid() || a.host().isEmpty())
        return false;
    const auto port = [](const QUrl &u) { return u.port(u.scheme().compare(u"https", Qt::CaseInsensitive) == 0 ? 443 : 80); };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && port(a) == port(b);
}
} // namespace

bool isOwnServerUrl(const QString &address)
{
    if (!address.startsWith(u"http://", Qt::CaseInsensitive) && !address.startsWith(u"https://", Qt::CaseInsensitive))
        return true;
    const QUrl url(address);
    const QString api = Config::value(QStringLiteral("API")).value_or(QString());
    if (!api.isEmpty() && sameOrigin(url, QUrl(api)))
        return true;
    const QString onPremise = Config::onPremiseAddress();
    return !onPremise.isEmpty() && sameOrigin(url, QUrl(onPremise));
}

QCoro::Task<HttpResponse> sendPlain(HttpRequest request)
{
    HttpResponse response = co_await transmit(request);
    if (response.status < 200 || response.status > 299) {
        throw HttpFailure(HttpFailure::Kind::Status,
                          QStringLiteral("HTTP %1 %2").arg(response.status).arg(response.statusText),
                          response.request, response);
    }
    co_return response;
}

Headers RequestHeaders::general()
{
    const auto company = Company::stored();
    if (!company)
        throw std::runtime_error("no company is stored");
    const QString token = Preferences::instance()->getString(QStringLiteral("access_token"));
    return Headers{{QStringLiteral("authorization"), QStringLiteral("Bearer ") + token},
                   {QStringLiteral("slug"), company->slug}};
}

void rethrowRepositoryFailure(const HttpFailure &failure)
{
    if (failure.isSocketError())
        throw failure;
    if (!failure.hasResponse()) {
        if (!failure.message().isEmpty())
            throw FailureMessage(failure.message());
        throw failure;
    }
    throw ServerError(FetchError::fromJson(failure.response()->body.toObject()).error);
}

void refuseUnlessListPage(const HttpResponse &response, PageCountKey key)
{
    if (const std::optional<QString> fault = listPageFault(response.body, key))
        throw HttpFailure(HttpFailure::Kind::Other, *fault, response.request);
}

namespace {
std::optional<QString> figuresFault(const QJsonValue &body, const QStringList &required, const QStringList &optional)
{
    if (!body.isObject())
        return QStringLiteral("the answer is not an object of figures");
    const QJsonObject figures = body.toObject();
    for (const QString &key : required) {
        if (!Json::optNumber(figures, key))
            return QStringLiteral("the answer holds no figure %1").arg(key);
    }
    for (const QString &key : optional) {
        if (figures.contains(key) && !Json::optNumber(figures, key))
            return QStringLiteral("the answer's figure %1 is no number").arg(key);
    }
    return std::nullopt;
}
} // namespace

void refuseUnlessFigures(const HttpResponse &response, const QStringList &required, const QStringList &optional)
{
    if (const std::optional<QString> fault = figuresFault(response.body, required, optional))
        throw HttpFailure(HttpFailure::Kind::Other, *fault, response.request);
}

void refuseUnlessDailyFigures(const HttpResponse &response, const QStringList &figures)
{
    if (!response.body.isObject())
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("the answer is not an object of days"), response.request);
    const QJsonObject days = response.body.toObject();
    for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
        if (!it.value().isObject())
            throw HttpFailure(HttpFailure::Kind::Other, it.key() + QStringLiteral(": the answer's entry is no day"), response.request);
        const QJsonObject day = it.value().toObject();
        for (const QString &key : figures) {
            const QJsonValue figure = day.value(key);
            if (!figure.isNull() && !figure.isUndefined() && !Json::optNumber(day, key))
                throw HttpFailure(HttpFailure::Kind::Other, it.key() + QStringLiteral(": the figure %1 is no number").arg(key),
                                  response.request);
        }
    }
}

QString failureText(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ServerError &e) {
        return e.error().message;
    } catch (const FailureMessage &e) {
        return e.text();
    } catch (const HttpFailure &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString();
}
