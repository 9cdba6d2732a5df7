#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

// The server's error object.
struct Error
{
    qint64 code = 0;
    QString message;
    QJsonObject detail;

    static Error fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The server's error body: {"error": {...}}.
struct FetchError
{
    Error error;

    static FetchError fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A success body that carries no record.
struct FetchSuccess
{
    qint64 code = 0;
    QString message;

    static FetchSuccess fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Links
{
    std::optional<QString> first;
    std::optional<QString> last;
    std::optional<QString> next;
    std::optional<QString> previous;

    static Links fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// Which key a list envelope uses for its number of pages.
enum class PageCountKey { TotalPages, TotalPage };

// The page context of one list envelope, read and written with its own page-count key.
struct ListPageContext
{
    std::optional<qint64> page;
    std::optional<qint64> perPage;
    std::optional<qint64> totalPages;

    static ListPageContext fromJson(const QJsonObject &json, PageCountKey key);
    QJsonObject toJson(PageCountKey key) const;
};

// The shared page context, also the progress holder of a download set.
struct PageContext
{
    std::optional<qint64> page;
    std::optional<qint64> perPage;
    std::optional<qint64> totalPage;
    std::optional<qint64> totalPages;

    static PageContext fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// Why a body is not a usable list page, or nothing when it is one: "results" is a list of objects
// and the paging fields, where present, have their kinds (a text count may spell a number).
std::optional<QString> listPageFault(const QJsonValue &body, PageCountKey key = PageCountKey::TotalPages);

// One page of a server list. T needs fromJson(QJsonObject) and toJson().
template<class T, PageCountKey Key = PageCountKey::TotalPages>
struct ListEnvelope
{
    qint64 count = 0;
    Links links;
    ListPageContext pageContext;
    QList<T> results;

    // A next page read after this one: its paging replaces this page's, its rows follow these.
    void appendPage(ListEnvelope more)
    {
        count = more.count;
        links = std::move(more.links);
        pageContext = std::move(more.pageContext);
        results.append(std::move(more.results));
    }

    static ListEnvelope fromJson(const QJsonObject &json)
    {
        ListEnvelope e;
        e.count = json.value(QStringLiteral("count")).toInteger(0);
        if (json.value(QStringLiteral("count")).isString())
            e.count = json.value(QStringLiteral("count")).toString().toLongLong();
        e.links = Links::fromJson(json.value(QStringLiteral("links")).toObject());
        e.pageContext = ListPageContext::fromJson(json.value(QStringLiteral("page_context")).toObject(), Key);
        const QJsonArray arr = json.value(QStringLiteral("results")).toArray();
        e.results.reserve(arr.size());
        for (const auto &v : arr)
            e.results.append(T::fromJson(v.toObject()));
        return e;
    }

    QJsonObject toJson() const
    {
        QJsonArray arr;
        for (const T &r : results)
            arr.append(r.toJson());
        return QJsonObject{{QStringLiteral("count"), count},
                           {QStringLiteral("links"), links.toJson()},
                           {QStringLiteral("page_context"), pageContext.toJson(Key)},
                           {QStringLiteral("results"), arr}};
    }
};

// The acting user of a time stamp (not the signed-in user).
struct StampUser
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> email;

    static StampUser fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Created
{
    std::optional<QString> time = QString();
    StampUser user;

    static Created fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Updated
{
    std::optional<QString> time = QString();

    static Updated fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Deleted
{
    std::optional<QString> time;

    static Deleted fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct IdCodeNameGeneral
{
    std::optional<QString> id;
    QJsonValue code = QJsonValue(QJsonValue::Undefined); // a text, a number or absent, as received
    std::optional<QString> name;

    static IdCodeNameGeneral fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Discount
{
    QString type;       // "rate" or "amount"
    double amount = 0; // integer or real as received
    double rate = 0.0;

    static Discount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Quantity
{
    double available = 0;
    double onHand = 0.0;
    double onHold = 0.0;

    static Quantity fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One page of a list, for the server and for the local store.
struct QueryParam
{
    int page = 1;
    int perPage = 10;
    // Server: a query-string tail appended as it is (built from fixed text and encoded values).
    // Local store: an SQL condition whose values are "?" placeholders bound from filterArgs.
    QString filter;
    QVariantList filterArgs;
    std::optional<QString> search;

    bool hasSearch() const { return search && !search->isEmpty(); }

    // The server path of this page: resource "?" sort "search[fields]=" text includes
    // "&page=" "&per_page=" filter. Only the search text is encoded; the fixed tails stand.
    QString serverPath(const QString &resource, const QString &sort, const QString &searchFields,
                       const QString &includes = QString()) const;
};

// Percent-encodes a value placed into a query (search words, e-mails, codes, ids).
QString encodeQueryValue(const QString &value);
