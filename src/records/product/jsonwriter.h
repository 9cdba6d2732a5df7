#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <string>

// A compact JSON text writer for the large records the local store writes in bulk (catalogue
// items, selling prices); it writes the same values as their toJson(), keys in their wire order,
// without building QJsonObjects on the way.
class JsonWriter
{
public:
    JsonWriter() { m_out.reserve(4096); }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    JsonWriter &key(const char *name);

    void value(const QString &v);
    void value(const std::optional<QString> &v);
    void value(double v);
    void value(qint64 v);
    void value(int v) { value(qint64(v)); }
    void value(bool v);
    void null();
    // Values kept as received (variant options, outlets) go through Qt's writer.
    void raw(const QJsonValue &v);

    QByteArray text() const { return QByteArray(m_out.data(), qsizetype(m_out.size())); }

private:
    void separate();

    std::string m_out; // appends stay inline; Qt's byte array goes through its general insert
    void escaped(const char *utf8, qsizetype size);
    bool m_first = true;
};
