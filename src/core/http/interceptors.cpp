#include "core/http/interceptors.h"

#include "core/config.h"
#include "core/http/httpreactions.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kAuthorization = QStringLiteral("Authorization");
const QString kSlug = QStringLiteral("slug");
const QString kWithoutSlug = QStringLiteral("withoutslug");
const QString kWithoutBearer = QStringLiteral("onlyAuthorizationWithoutBearer");
const QString kWithoutGlobal = QStringLiteral("withoutglobal");
const QString kCustomUrl = QStringLiteral("customUrl");
const QString kContentType = QStringLiteral("content-type");
const QString kReason = QStringLiteral("reason");

QString maskedHeaders(const Headers &headers)
{
    QStringList parts;
    for (const auto &h : headers.items())
        parts << h.first + QStringLiteral(": ") + (Mask::isSecretHeader(h.first) ? QStringLiteral("********") : h.second);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString bodyForLog(const HttpRequest &r)
{
    if (!r.body)
        return r.rawBody.isEmpty() ? QStringLiteral("null") : QStringLiteral("<%1 bytes>").arg(r.rawBody.size());
    return Json::compact(Mask::json(*r.body));
}
} // namespace

void AppInterceptor::onRequest(HttpRequest &request)
{
    Preferences *prefs = Preferences::instance();
    const QString token = prefs->optString(QStringLiteral("access_token")).value_or(QStringLiteral("null"));
    Headers &h = request.headers;
    const bool callerOwnsHeaders = h.contains(kWithoutGlobal) && !h.contains(kWithoutSlug) && !h.contains(kWithoutBearer);

    // The session travels only to the back office itself, never to a host that a link names.
    const bool ownServer = isOwnServerUrl(request.path);
    if (h.contains(kWithoutSlug)) {
        h.remove(kWithoutSlug);
        h.set(kAuthorization, QStringLiteral("Bearer ") + token);
    } else if (h.contains(kWithoutBearer)) {
        h.remove(kWithoutBearer);
        h.set(kAuthorization, token);
    } else if (h.contains(kWithoutGlobal)) {
        h.remove(kWithoutGlobal);
    } else {
        h.set(kAuthorization, QStringLiteral("Bearer ") + token);
        if (const auto company = Company::stored())
            h.set(kSlug, company->slug);
    }
    if (!ownServer && !callerOwnsHeaders) {
        h.remove(kAuthorization);
        h.remove(kSlug);
    }

    request.baseUrl = Config::value(QStringLiteral("API")).value_or(QString());
    if (h.contains(kCustomUrl)) {
        request.baseUrl = h.value(kCustomUrl);
        h.remove(kCustomUrl);
        qCDebug(lcHttp).noquote() << "CUSTOM BASE URL " + Mask::url(request.fullUrl());
    } else {
        qCDebug(lcHttp).noquote() << "Full URL " + Mask::url(request.fullUrl());
    }

    const QString callerContentType = h.contains(kContentType) ? h.value(kContentType) : QStringLiteral("null");
    if (!h.contains(kContentType))
        h.set(kContentType, QStringLiteral("application/json"));
    // A stored token or slug is never trusted to be one header line.
    dropUnsafeHeaders(h);
    qCDebug(lcHttp).noquote() << "Headers " + maskedHeaders(h);

    request.path.replace(QStringLiteral("sorts"), QStringLiteral("sort"));

    const auto company = Company::stored();
    const QString method = request.method.toUpper();
    if (method == u"PUT" || method == u"PATCH") {
        QJsonObject body = request.body ? request.body->toObject() : QJsonObject();
        if (!request.body || request.body->isObject()) {
            body.insert(kReason, company ? QStringLiteral("Edited by ") + company->company.name : QStringLiteral("Edited"));
            request.body = body;
        }
    } else if (method == u"DELETE") {
        if (company) {
            request.body = QJsonObject{{kReason, QStringLiteral("Deleted by ") + company->company.name}};
        } else if (!request.body || request.body->isObject()) {
            QJsonObject body = request.body ? request.body->toObject() : QJsonObject();
            body.insert(kReason, QStringLiteral("Edited"));
            request.body = body;
        }
    }

    qCDebug(lcHttp).noquote() << "contentType: " + callerContentType;
    qCDebug(lcHttp).noquote() << "METHOD: " + method;
    qCDebug(lcHttp).noquote() << "BODY: " + bodyForLog(request);

    if (method == u"POST" && request.body && request.body->isObject()) {
        QJsonObject body = request.body->toObject();
        body.remove(QStringLiteral("created"));
        body.remove(QStringLiteral("updated"));
        request.body = body;
    }

    HttpReactions::current()->requestSent(request);
}

void AppInterceptor::onResponse(const HttpResponse &response)
{
    HttpReactions::current()->answered(response);
}

void AppInterceptor::onError(const HttpFailure &failure)
{
    HttpReactions::current()->failed(failure);
}

Error LoggerInterceptor::resolveError(const HttpResponse &response)
{
    const QJsonObject body = response.body.toObject();
    const QJsonValue inner = body.value(QStringLiteral("error"));
    if (response.body.isObject() && inner.isObject())
        return Error::fromJson(inner.toObject());
    if (response.status >= 501) {
        Error e;
        e.code = response.status;
        e.message = response.statusText.isEmpty() ? QStringLiteral("Something when wrong") : response.statusText;
        return e;
    }
    return Error::fromJson(body);
}

void LoggerInterceptor::onError(const HttpFailure &failure)
{
    Preferences *prefs = Preferences::instance();
    const bool shown401 = prefs->getBool(QStringLiteral("is_show_401"));
    if (failure.hasResponse()) {
        const HttpResponse &response = *failure.response();
        const Error error = resolveError(response);
        if (error.code == 400) {
            const QString message = error.message;
            // A caller that reports refusals itself (the import's end message) asks for no warning.
            if (!failure.request().extraFlag(QStringLiteral("quietRefusal")) && !message.contains(QStringLiteral("already used")) && !message.contains(QStringLiteral("The slug with value"))) {
                HttpReactions::current()->serverWarning(message, kWarningDelayMs);
            }
        } else if (error.code == 401 && !shown401) {
            prefs->setBool(QStringLiteral("is_show_401"), true);
            const QJsonValue inner = response.body.toObject().value(QStringLiteral("error"));
            QString message = inner.toObject().value(QStringLiteral("message")).toString();
            if (message.isEmpty())
                message = QStringLiteral("An error occurred. Please try again later");
            HttpReactions::current()->serverWarning(message, 0);
            qCDebug(lcHttp).noquote() << "Error " + Mask::text(failure.message());
        }
    }
    qCDebug(lcHttp).noquote() << "<-- End error";
}
