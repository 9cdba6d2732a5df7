/*
 * Sends requests to a BackOffice and returns the finished answer as a plain value, so a test reads
 * as straight-line code. The verb helpers go through send, which puts the office's apiUrl before
 * the path, and on to sendTo, which builds the request, waits and copies the reply out. token and
 * slug are read afresh for each request, so a test changes user or company by assigning them.
 */
#pragma once

#include "backoffice.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

struct HttpResult
{
    int status = 0;  // 0: no answer
    // Also set for HTTP errors such as 404, so tests of refusals look at status instead.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    qint64 elapsedMs = 0;

    // Gives an empty object when the body is not JSON or holds an array.
    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
    bool isJson() const
    {
        QJsonParseError e;
        QJsonDocument::fromJson(body, &e);
        return e.error == QJsonParseError::NoError;
    }
};

// Talks to a BackOffice over real HTTP from the test's own thread, waiting in a local loop.
class TestClient
{
public:
    // The pointer is kept, not owned: the office must outlive this client.
    explicit TestClient(BackOffice *backOffice) : m_backOffice(backOffice) {}

    QString token;
    QString slug;

    HttpResult send(const QByteArray &method, const QString &pathAndQuery,
                    const QByteArray &body = {},
                    const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        return sendTo(method, QUrl(m_backOffice->apiUrl() + pathAndQuery), body, headers);
    }

    HttpResult sendTo(const QByteArray &method, const QUrl &url, const QByteArray &body = {},
                      QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        QNetworkRequest request(url);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        if (!slug.isEmpty())
            request.setRawHeader("slug", slug.toUtf8());
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // Set last, since setRawHeader replaces a header of the same name; signIn relies on this
        // to put its credentials in place of the token.
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);

        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = m_nam.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // An abort also emits finished, so the loop ends after ten seconds at the latest. With
        // reply as context the timer dies with it.
        QTimer::singleShot(10000, reply, &QNetworkReply::abort);
        if (!reply->isFinished())
            loop.exec();

        HttpResult result;
        // Without an HTTP answer the attribute is invalid and toInt gives 0.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.body = reply->readAll();
        result.elapsedMs = clock.elapsed();
        reply->deleteLater();
        return result;
    }

    HttpResult get(const QString &path) { return send("GET", path); }
    HttpResult post(const QString &path, const QJsonObject &doc) { return send("POST", path, json(doc)); }
    HttpResult put(const QString &path, const QJsonObject &doc) { return send("PUT", path, json(doc)); }
    HttpResult patch(const QString &path, const QJsonObject &doc) { return send("PATCH", path, json(doc)); }
    HttpResult remove(const QString &path) { return send("DELETE", path); }

    static QByteArray json(const QJsonObject &doc) { return QJsonDocument(doc).toJson(QJsonDocument::Compact); }

    // GET /me as the app signs in: the credentials and this month's client header of the office.
    HttpResult signIn(const QString &email, const QString &password)
    {
        // Local month and two-digit year, for example 0126 in January 2026.
        const QString month = m_backOffice->now().toLocalTime().toString(QStringLiteral("MMyy"));
        const QByteArray client = (m_backOffice->clientId() + QLatin1Char(':') + month + m_backOffice->clientSecret())
                                      .toUtf8()
                                      .toBase64(QByteArray::Base64UrlEncoding);
        return send("GET", QStringLiteral("/me"), {},
                    {{"Authorization", "Bearer " + (email + QLatin1Char(':') + password).toUtf8().toBase64()},
                     {"client", client}});
    }

private:
    BackOffice *m_backOffice;
    QNetworkAccessManager m_nam;
};
