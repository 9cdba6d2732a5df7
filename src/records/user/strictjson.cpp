/*
 * Reads single JSON values and throws JsonTypeError on a wrong type. Each reader fetches its value
 * through present, which turns null into undefined, so one isUndefined test covers both cases that
 * give the default.
 */
#include "records/user/strictjson.h"

#include "core/json.h"

#include <cmath>

// The base class is initialised first, so the message is built before key and expected are moved
// from.
JsonTypeError::JsonTypeError(QString key, QString expected)
    : std::runtime_error(QStringLiteral("\"%1\": expected %2").arg(key, expected).toStdString())
    , m_key(std::move(key))
    , m_expected(std::move(expected))
{
}

JsonTypeError JsonTypeError::within(const QString &parent) const
{
    // A new error is built so that what() shows the longer path too.
    return JsonTypeError(parent + QLatin1Char('.') + m_key, m_expected);
}

namespace StrictJson {

namespace {
// The value under key, or nothing when it is absent or null.
QJsonValue present(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = Json::field(o, key);
    return v.isNull() ? QJsonValue(QJsonValue::Undefined) : v;
}
} // namespace

QString text(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = present(o, key);
    if (v.isUndefined())
        return QString();
    if (!v.isString())
        throw JsonTypeError(key.toString(), QStringLiteral("text"));
    return v.toString();
}

qint64 integer(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = present(o, key);
    if (v.isUndefined())
        return 0;
    const double d = v.toDouble();
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
        throw JsonTypeError(key.toString(), QStringLiteral("integer"));
    // Read from the value and not from d, because a double cannot hold every integer above 2^53.
    return v.toInteger();
}

bool boolean(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = present(o, key);
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        throw JsonTypeError(key.toString(), QStringLiteral("truth value"));
    return v.toBool();
}

QJsonObject object(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = present(o, key);
    if (v.isUndefined())
        return QJsonObject();
    if (!v.isObject())
        throw JsonTypeError(key.toString(), QStringLiteral("object"));
    return v.toObject();
}

} // namespace StrictJson
