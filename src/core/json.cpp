#include "core/json.h"

#include <QJsonDocument>
#include <cmath>

namespace Json {

QJsonValue field(const QJsonObject &o, QAnyStringView key)
{
    return key.visit([&o](auto k) -> QJsonValue {
        if constexpr (std::is_same_v<decltype(k), QStringView>) {
            return o.value(k);
        } else if constexpr (std::is_same_v<decltype(k), QLatin1String>) {
            return o.value(k);
        } else {
            // UTF-8 keys: plain ASCII ones are looked up as Latin-1 text, without a copy.
            for (const char c : k) {
                if (static_cast<unsigned char>(c) >= 0x80)
                    return o.value(k.toString());
            }
            return o.value(QLatin1String(k.data(), k.size()));
        }
    });
}

std::optional<double> toNumber(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
    }
    return std::nullopt;
}

QString text(const QJsonObject &o, QAnyStringView key, const QString &def)
{
    return optText(o, key).value_or(def);
}

std::optional<QString> optText(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = field(o, key);
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::abs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

qint64 integer(const QJsonObject &o, QAnyStringView key, qint64 def)
{
    return optInteger(o, key).value_or(def);
}

std::optional<qint64> optInteger(const QJsonObject &o, QAnyStringView key)
{
    const auto d = toNumber(field(o, key));
    if (!d || std::abs(*d) > 9e15)
        return std::nullopt;
    return qint64(std::trunc(*d));
}

double number(const QJsonObject &o, QAnyStringView key, double def)
{
    return optNumber(o, key).value_or(def);
}

std::optional<double> optNumber(const QJsonObject &o, QAnyStringView key)
{
    return toNumber(field(o, key));
}

bool boolean(const QJsonObject &o, QAnyStringView key, bool def)
{
    const QJsonValue v = field(o, key);
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() == 1;
    if (v.isString()) {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"1")
            return true;
        if (s == u"false" || s == u"0" || s.isEmpty())
            return false;
    }
    return def;
}

std::optional<bool> optStrictBool(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = field(o, key);
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

QJsonObject object(const QJsonObject &o, QAnyStringView key)
{
    return field(o, key).toObject();
}

std::optional<QJsonObject> optObject(const QJsonObject &o, QAnyStringView key)
{
    const QJsonValue v = field(o, key);
    return v.isObject() ? std::optional<QJsonObject>(v.toObject()) : std::nullopt;
}

QJsonArray array(const QJsonObject &o, QAnyStringView key)
{
    return field(o, key).toArray();
}

QJsonValue orNull(const std::optional<QString> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<qint64> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<double> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<bool> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<QJsonObject> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject parseObject(const QByteArray &text, bool *ok)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    const bool good = err.error == QJsonParseError::NoError && doc.isObject();
    if (ok)
        *ok = good;
    return good ? doc.object() : QJsonObject();
}

QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString compact(const QJsonValue &v)
{
    if (v.isObject())
        return compact(v.toObject());
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isString())
        return v.toString();
    if (v.isNull() || v.isUndefined())
        return QStringLiteral("null");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace Json
