#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QAnyStringView>
#include <QString>
#include <optional>

// Tolerant readers for server JSON: a missing key or a value of the wrong kind gives the
// default, never an exception. Numbers sent as text are accepted where a number is expected.
namespace Json {

QString text(const QJsonObject &o, QAnyStringView key, const QString &def = QString());
std::optional<QString> optText(const QJsonObject &o, QAnyStringView key);
qint64 integer(const QJsonObject &o, QAnyStringView key, qint64 def = 0);
std::optional<qint64> optInteger(const QJsonObject &o, QAnyStringView key);
double number(const QJsonObject &o, QAnyStringView key, double def = 0.0);
std::optional<double> optNumber(const QJsonObject &o, QAnyStringView key);
bool boolean(const QJsonObject &o, QAnyStringView key, bool def = false);
// Only a JSON true or false; a text, a number or null leaves the flag unset (unlike boolean()).
std::optional<bool> optStrictBool(const QJsonObject &o, QAnyStringView key);
// An object value, or an empty object for anything else (missing, null, wrong kind).
QJsonObject object(const QJsonObject &o, QAnyStringView key);
// An object value, or nothing for anything else.
std::optional<QJsonObject> optObject(const QJsonObject &o, QAnyStringView key);
QJsonArray array(const QJsonObject &o, QAnyStringView key);

// The value under a key, looked up without building a QString for the key.
QJsonValue field(const QJsonObject &o, QAnyStringView key);

// A number given as a JSON number or as a text that spells one.
std::optional<double> toNumber(const QJsonValue &v);

QJsonValue orNull(const std::optional<QString> &v);
QJsonValue orNull(const std::optional<qint64> &v);
QJsonValue orNull(const std::optional<double> &v);
QJsonValue orNull(const std::optional<bool> &v);
QJsonValue orNull(const std::optional<QJsonObject> &v);

QJsonObject parseObject(const QByteArray &text, bool *ok = nullptr);
QString compact(const QJsonObject &o);
QString compact(const QJsonValue &v);

} // namespace Json
