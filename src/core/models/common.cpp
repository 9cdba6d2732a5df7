/*
 * Converts the small records shared by server answers to and from JSON, and builds the paths that
 * request list pages. Reading is lenient: a missing or wrongly typed nested object is read as an
 * empty one, so fromJson() reports no failure. listPageFault() is the strict counterpart and has
 * to see the raw body before a list is read, because afterwards a bad page looks like an empty
 * one. PageCountKey must be the same for checking, reading and writing a given list, since
 * servers' envelopes differ in that key.
 */
#include "core/models/common.h"

#include "core/json.h"

#include <QUrl>

namespace {
const QString kCode = QStringLiteral("code");
const QString kMessage = QStringLiteral("message");
const QString kDetail = QStringLiteral("detail");

// A text that spells a whole number; anything else is no number.
std::optional<qint64> wholeNumberText(const QJsonValue &v)
{
    if (!v.isString())
        return std::nullopt;
    // Surrounding spaces are accepted, so " 42 " gives 42. An empty text, "4.5" or a number beyond
    // 64 bits clears ok and gives nothing.
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString pageCountKey(PageCountKey k)
{
    return k == PageCountKey::TotalPages ? QStringLiteral("total_pages") : QStringLiteral("total_page");
}
} // namespace

Error Error::fromJson(const QJsonObject &json)
{
    Error e;
    // A numeric code loses its fraction in the cast. With neither a number nor a number text, code
    // keeps its default of 0.
    const QJsonValue code = json.value(kCode);
    if (code.isDouble())
        e.code = qint64(code.toDouble());
    else if (auto n = wholeNumberText(code))
        e.code = *n;
    // A text statusCode wins over code; a numeric one is not read.
    if (auto n = wholeNumberText(json.value(QStringLiteral("statusCode"))))
        e.code = *n;
    // A message of another kind, such as an object, is read as empty and not converted.
    e.message = json.value(kMessage).isString() ? json.value(kMessage).toString() : QString();
    e.detail = json.value(kDetail).toObject();
    return e;
}

// The code that won in fromJson() is written under "code", so {"code": 400, "statusCode": "422"}
// comes back as code 422 with no statusCode.
QJsonObject Error::toJson() const
{
    return {{kCode, code}, {kMessage, message}, {kDetail, detail}};
}

FetchError FetchError::fromJson(const QJsonObject &json)
{
    // A body without an "error" object still yields an Error, with code 0 and an empty message;
    // the result alone does not tell whether the server sent one.
    return FetchError{Error::fromJson(json.value(QStringLiteral("error")).toObject())};
}

QJsonObject FetchError::toJson() const
{
    return {{QStringLiteral("error"), error.toJson()}};
}

FetchSuccess FetchSuccess::fromJson(const QJsonObject &json)
{
    return FetchSuccess{Json::integer(json, kCode), Json::text(json, kMessage)};
}

QJsonObject FetchSuccess::toJson() const
{
    return {{kCode, code}, {kMessage, message}};
}

// Checks from the outside in and returns the first fault found, as a phrase for a message. An
// absent field and an explicit null both pass, apart from "results", which has to be a list; an
// empty list is a valid page.
std::optional<QString> listPageFault(const QJsonValue &body, PageCountKey key)
{
    if (!body.isObject())
        return QStringLiteral("the answer is not a list page");
    const QJsonObject page = body.toObject();
    const QJsonValue results = page.value(QStringLiteral("results"));
    if (!results.isArray())
        return QStringLiteral("the answer holds no list of results");
    // ListEnvelope::fromJson() would turn a row that is no object into a record read from an empty
    // object, so one such row rejects the page.
    for (const QJsonValue &row : results.toArray()) {
        if (!row.isObject())
            return QStringLiteral("a result is not a record");
    }
    const QJsonValue count = page.value(QStringLiteral("count"));
    // Matches what ListEnvelope::fromJson() reads: 12 and "12" both pass, "twelve" does not.
    if (!count.isUndefined() && !count.isNull() && !count.isDouble() && !wholeNumberText(count))
        return QStringLiteral("the count is not a number");
    const QJsonValue links = page.value(QStringLiteral("links"));
    if (links.isObject()) {
        const QJsonObject l = links.toObject();
        for (const char *name : {"first", "last", "next", "previous"}) {
            const QJsonValue v = l.value(QLatin1String(name));
            if (!v.isUndefined() && !v.isNull() && !v.isString())
                return QStringLiteral("the link %1 is not a text").arg(QLatin1String(name));
        }
    } else if (!links.isUndefined() && !links.isNull()) {
        return QStringLiteral("the links are not an object");
    }
    const QJsonValue context = page.value(QStringLiteral("page_context"));
    if (context.isObject()) {
        const QJsonObject c = context.toObject();
        // Only the page-count key this list uses is checked; the other spelling is ignored. Unlike
        // the count, a number given as text is a fault here: "page": "1" is rejected.
        for (const QString &name : {QStringLiteral("page"), QStringLiteral("per_page"), pageCountKey(key)}) {
            const QJsonValue v = c.value(name);
            if (!v.isUndefined() && !v.isNull() && !v.isDouble())
                return QStringLiteral("the page field %1 is not a number").arg(name);
        }
    } else if (!context.isUndefined() && !context.isNull()) {
        return QStringLiteral("the page context is not an object");
    }
    return std::nullopt;
}

Links Links::fromJson(const QJsonObject &json)
{
    Links l;
    l.first = Json::optText(json, QStringLiteral("first"));
    l.last = Json::optText(json, QStringLiteral("last"));
    l.next = Json::optText(json, QStringLiteral("next"));
    l.previous = Json::optText(json, QStringLiteral("previous"));
    return l;
}

QJsonObject Links::toJson() const
{
    return {{QStringLiteral("first"), Json::orNull(first)},
            {QStringLiteral("last"), Json::orNull(last)},
            {QStringLiteral("next"), Json::orNull(next)},
            {QStringLiteral("previous"), Json::orNull(previous)}};
}

ListPageContext ListPageContext::fromJson(const QJsonObject &json, PageCountKey key)
{
    ListPageContext p;
    p.page = Json::optInteger(json, QStringLiteral("page"));
    p.perPage = Json::optInteger(json, QStringLiteral("per_page"));
    // Both spellings end up in totalPages, so users of the envelope need not know which one the
    // server sent. toJson() needs the same key to restore it.
    p.totalPages = Json::optInteger(json, pageCountKey(key));
    return p;
}

QJsonObject ListPageContext::toJson(PageCountKey key) const
{
    return {{QStringLiteral("page"), Json::orNull(page)},
            {QStringLiteral("per_page"), Json::orNull(perPage)},
            {pageCountKey(key), Json::orNull(totalPages)}};
}

PageContext PageContext::fromJson(const QJsonObject &json)
{
    PageContext p;
    p.page = Json::optInteger(json, QStringLiteral("page"));
    p.perPage = Json::optInteger(json, QStringLiteral("per_page"));
    // Both spellings are kept apart here, as this type has no PageCountKey to choose between them.
    p.totalPage = Json::optInteger(json, QStringLiteral("total_page"));
    p.totalPages = Json::optInteger(json, QStringLiteral("total_pages"));
    return p;
}

QJsonObject PageContext::toJson() const
{
    return {{QStringLiteral("page"), Json::orNull(page)},
            {QStringLiteral("per_page"), Json::orNull(perPage)},
            {QStringLiteral("total_page"), Json::orNull(totalPage)},
            {QStringLiteral("total_pages"), Json::orNull(totalPages)}};
}

StampUser StampUser::fromJson(const QJsonObject &json)
{
    return StampUser{Json::optText(json, QStringLiteral("id")), Json::optText(json, QStringLiteral("name")),
                     Json::optText(json, QStringLiteral("email"))};
}

QJsonObject StampUser::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("email"), Json::orNull(email)}};
}

Created Created::fromJson(const QJsonObject &json)
{
    Created c;
    // Read as plain text, so time holds a value after reading, even if an empty one. Deleted reads
    // its time as optional instead, which keeps "no time" distinct.
    c.time = Json::text(json, QStringLiteral("time"));
    c.user = StampUser::fromJson(json.value(QStringLiteral("user")).toObject());
    return c;
}

QJsonObject Created::toJson() const
{
    QJsonObject o{{QStringLiteral("user"), user.toJson()}};
    // An unset time leaves the key out altogether, whereas StampUser writes its three keys in any
    // case.
    if (time)
        o.insert(QStringLiteral("time"), *time);
    return o;
}

Updated Updated::fromJson(const QJsonObject &json)
{
    return Updated{Json::text(json, QStringLiteral("time"))};
}

QJsonObject Updated::toJson() const
{
    QJsonObject o;
    if (time)
        o.insert(QStringLiteral("time"), *time);
    return o;
}

Deleted Deleted::fromJson(const QJsonObject &json)
{
    return Deleted{Json::optText(json, QStringLiteral("time"))};
}

QJsonObject Deleted::toJson() const
{
    QJsonObject o;
    if (time)
        o.insert(QStringLiteral("time"), *time);
    return o;
}

IdCodeNameGeneral IdCodeNameGeneral::fromJson(const QJsonObject &json)
{
    IdCodeNameGeneral r;
    r.id = Json::optText(json, QStringLiteral("id"));
    // Kept as the raw JSON value, so a code of 7 and a code of "7" stay different when written
    // back.
    r.code = json.value(kCode);
    r.name = Json::optText(json, QStringLiteral("name"));
    return r;
}

QJsonObject IdCodeNameGeneral::toJson() const
{
    // Inserting an undefined value into a QJsonObject drops the key. Turning it into null keeps
    // "code" in the output, so an absent code comes back as null after a round trip.
    return {{QStringLiteral("id"), Json::orNull(id)},
            {kCode, code.isUndefined() ? QJsonValue(QJsonValue::Null) : code},
            {QStringLiteral("name"), Json::orNull(name)}};
}

Discount Discount::fromJson(const QJsonObject &json)
{
    Discount d;
    d.type = Json::text(json, QStringLiteral("type"));
    d.amount = Json::number(json, QStringLiteral("amount"));
    d.rate = Json::number(json, QStringLiteral("rate"));
    return d;
}

QJsonObject Discount::toJson() const
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("amount"), amount}, {QStringLiteral("rate"), rate}};
}

Quantity Quantity::fromJson(const QJsonObject &json)
{
    Quantity q;
    q.available = Json::number(json, QStringLiteral("available"));
    q.onHand = Json::number(json, QStringLiteral("on_hand"));
    q.onHold = Json::number(json, QStringLiteral("on_hold"));
    return q;
}

QJsonObject Quantity::toJson() const
{
    return {{QStringLiteral("available"), available},
            {QStringLiteral("on_hand"), onHand},
            {QStringLiteral("on_hold"), onHold}};
}

QString encodeQueryValue(const QString &value)
{
    // The encoded bytes are plain ASCII, so Latin-1 loses nothing. "a&b" becomes "a%26b" and
    // cannot start a new parameter; a space becomes "%20".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Joins the parts without adding separators between them: sort must end in "&" when a search
// follows, and includes and filter must start with their own "&". Resource "/items", sort
// "sort=name&", fields "name", search "a b" and page 2 of 10 give
// "/items?sort=name&search[name]=a%20b&page=2&per_page=10".
QString QueryParam::serverPath(const QString &resource, const QString &sort, const QString &searchFields,
                               const QString &includes) const
{
    QString path = resource + QLatin1Char('?') + sort;
    // The fields decide whether the parameter appears, not the search text: with fields but no
    // search it is sent with an empty value.
    if (!searchFields.isEmpty())
        path += QStringLiteral("search[") + searchFields + QStringLiteral("]=") + encodeQueryValue(search.value_or(QString()));
    path += includes;
    path += QStringLiteral("&page=") + QString::number(page) + QStringLiteral("&per_page=") + QString::number(perPage);
    path += filter;
    return path;
}
