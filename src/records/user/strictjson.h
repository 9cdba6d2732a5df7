#pragma once

#include <QAnyStringView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <stdexcept>

// A value whose JSON type is not the one its record declares: the record is refused, never guessed.
class JsonTypeError : public std::runtime_error
{
public:
    JsonTypeError(QString key, QString expected);
    // The key's path from the outermost record read, such as "setup.period.start".
    QString key() const { return m_key; }
    // The JSON type the key should have held ("text", "integer", "truth value", "object").
    QString expected() const { return m_expected; }
    // The same fault as seen from the record that holds this one under parent.
    JsonTypeError within(const QString &parent) const;

private:
    QString m_key;
    QString m_expected;
};

// Readers for the records that refuse a wrong JSON type. An absent or null key reads as the
// default; any other value of the wrong type throws JsonTypeError.
namespace StrictJson {

QString text(const QJsonObject &o, QAnyStringView key);
// A JSON number without a fraction.
qint64 integer(const QJsonObject &o, QAnyStringView key);
bool boolean(const QJsonObject &o, QAnyStringView key);
// The object under key, or an empty object when the key is absent or null.
QJsonObject object(const QJsonObject &o, QAnyStringView key);

// A nested record read by its own reader; its faults are reported under key.
template<class T>
T part(const QJsonObject &o, QAnyStringView key)
{
    const QJsonObject inner = object(o, key);
    try {
        return T::fromJson(inner);
    } catch (const JsonTypeError &e) {
        throw e.within(key.toString());
    }
}

} // namespace StrictJson
