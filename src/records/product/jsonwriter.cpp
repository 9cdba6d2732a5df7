/*
 * Appends JSON text straight to one string, with a single flag deciding where commas go. Opening a
 * container or writing a key sets the flag, so what follows takes no comma; a finished value or
 * container clears it. Nesting is not checked, so callers must pair begin with end and follow each
 * key with one value.
 */
#include "records/product/jsonwriter.h"
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

void JsonWriter::separate()
{
    if (!m_first)
        m_out += ',';
    m_first = false;
}

void JsonWriter::beginObject()
{
    separate();
    m_out += '{';
    m_first = true;
}

void JsonWriter::endObject()
{
    m_out += '}';
    m_first = false;
}

void JsonWriter::beginArray()
{
    separate();
    m_out += '[';
    m_first = true;
}

void JsonWriter::endArray()
{
    m_out += ']';
    m_first = false;
}

// The name is copied without escaping, so it must hold no quote, backslash or control character.
// key("a"), value 1, key("b"), value 2 inside an object give {"a":1,"b":2}.
JsonWriter &JsonWriter::key(const char *name)
{
    separate();
    m_out += '"';
    m_out += name;
    m_out += "\":";
    m_first = true; // the value that follows takes no separator
    return *this;
}

void JsonWriter::value(const QString &v)
{
    separate();
    m_out += '"';
    // Plain ASCII is copied as it is; the first character that needs more sends the rest through UTF-8.
    const QChar *c = v.constData();
    const qsizetype n = v.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\')
            break;
        m_out += char(u);
    }
    if (i < n) {
        // The cut falls at the first character that needs care, so a surrogate pair stays whole
        // for the conversion.
        const QByteArray rest = QStringView(v).mid(i).toUtf8();
        escaped(rest.constData(), rest.size());
    }
    m_out += '"';
}

void JsonWriter::escaped(const char *utf8, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char c = utf8[i];
        switch (c) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        case '\b':
            m_out += "\\b";
            break;
        case '\f':
            m_out += "\\f";
            break;
        default:
            // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of this
            // branch.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                m_out += buf;
            } else {
                m_out += c;
            }
        }
    }
}

void JsonWriter::value(const std::optional<QString> &v)
{
    if (v)
        value(*v);
    else
        null();
}

void JsonWriter::value(double v)
{
    separate();
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(v)) {
        m_out += "null";
        return;
    }
    // Below 2^53 whole doubles are exact, so 12500.0 is written as 12500. Others get the shortest
    // text that reads back the same, such as 0.1.
    if (v == std::floor(v) && std::abs(v) < 9007199254740992.0)
        m_out += std::to_string(qint64(v));
    else
        m_out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest).toStdString();
}

void JsonWriter::value(qint64 v)
{
    separate();
    m_out += std::to_string(v);
}

void JsonWriter::value(bool v)
{
    separate();
    m_out += v ? "true" : "false";
}

void JsonWriter::null()
{
    separate();
    m_out += "null";
}

void JsonWriter::raw(const QJsonValue &v)
{
    if (v.isObject()) {
        if (v.toObject().isEmpty()) {
            separate();
            m_out += "{}";
            return;
        }
        separate();
        m_out += QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact).toStdString();
    } else if (v.isArray()) {
        separate();
        if (v.toArray().isEmpty())
            m_out += "[]";
        else
            m_out += QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact).toStdString();
    } else if (v.isString()) {
        // The scalar overloads place the comma themselves; calling separate here too would add a
        // second one.
        value(v.toString());
    } else if (v.isBool()) {
        value(v.toBool());
    } else if (v.isDouble()) {
        value(v.toDouble());
    } else {
        null();
    }
}
