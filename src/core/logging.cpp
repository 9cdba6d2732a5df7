/*
 * Defines the log categories and the masking applied to what goes into a log. Structured data is
 * masked by name, through isSecretHeader(), isSecretField() and json(); free text is masked by
 * pattern in text(), and url() builds on text().
 */
#include "core/logging.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

// Debug lines only when QT_LOGGING_RULES asks for them (such as "pos.http.debug=true").
Q_LOGGING_CATEGORY(lcHttp, "pos.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "pos.app", QtInfoMsg)

namespace Mask {

const QString kMasked = QStringLiteral("********");

bool isSecretHeader(const QString &name)
{
    // HTTP header names are case-insensitive, so the comparison is made in lower case.
    const QString n = name.toLower();
    return n == u"authorization" || n == u"client";
}

bool isSecretField(const QString &name)
{
    static const QStringList names = {QStringLiteral("password"),     QStringLiteral("access_token"),
                                      QStringLiteral("refresh_token"), QStringLiteral("client_secret"),
                                      QStringLiteral("token"),         QStringLiteral("zadadiride"),
                                      QStringLiteral("client")};
    return names.contains(name.toLower());
}

// Walks objects and arrays recursively and returns a masked copy; the caller's value keeps its
// content. A secret field is replaced whole, even when it holds an object or a list, so its type
// may change to text.
QJsonValue json(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            it.value() = isSecretField(it.key()) ? QJsonValue(kMasked) : json(it.value());
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (auto it = a.begin(); it != a.end(); ++it)
            *it = json(*it);
        return a;
    }
    return value;
}

// Bearer credentials and tokens that slipped into free text (an error message, a URL).
QString text(const QString &value)
{
    static const QRegularExpression bearer(QStringLiteral("(Bearer\\s+)[A-Za-z0-9._~+/=-]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fields(
        QStringLiteral("((?:access_token|refresh_token|client_secret|password|token)[\"']?\\s*[:=]\\s*[\"']?)[^\"'&,\\s}]+"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = value;
    // Bearer has to go first. In "token: Bearer abc" the field pattern would take just the word
    // "Bearer" as the value, leaving "abc" with nothing in front for the bearer pattern to find.
    out.replace(bearer, QStringLiteral("\\1") + kMasked);
    // Group 1 keeps the name, separator and opening quote, and the value ends at a quote, "&",
    // comma, space or "}": "token=abc&page=2" becomes "token=********&page=2".
    out.replace(fields, QStringLiteral("\\1") + kMasked);
    return out;
}

QString url(const QString &value)
{
    // The at sign is matched plain or percent-encoded, as a path may carry either. "/" is in
    // neither character class, so the neighbouring path segments survive.
    static const QRegularExpression email(QStringLiteral("[A-Za-z0-9._%+-]+(?:@|%40)[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out = text(value);
    out.replace(email, kMasked);
    return out;
}

} // namespace Mask
