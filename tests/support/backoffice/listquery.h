#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The list conventions of the API's query string, parsed.
struct BoFieldFilter
{
    enum Op { Eq, Ne, Gt, Gte, Lt, Lte, In, Nin, Like, ILike };
    QStringList path;
    Op op = Eq;
    QStringList values;  // one value, or the list of $in / $nin; a LIKE pattern for $like / $ilike
};

// A SQL LIKE pattern: '%' stands for any run of characters, '_' for one, and '\' makes the
// character after it literal. Case-insensitive matching folds case over all of Unicode.
class BoLikePattern
{
public:
    BoLikePattern(const QString &pattern, bool caseSensitive);
    bool matches(const QString &text) const;

private:
    QList<char32_t> m_tokens;  // code points (case-folded unless case-sensitive) and wildcards
    bool m_caseSensitive;
};

struct BoSortKey
{
    QStringList path;
    bool descending = false;
};

struct BoSearchTerm
{
    QList<QStringList> fields;
    QString text;
};

struct BoListQuery
{
    int page = 1;
    int perPage = 10;
    bool skipPagination = false;
    bool onlyDeleted = false;
    QList<BoFieldFilter> filters;
    QList<BoSortKey> sorts;
    QList<BoSearchTerm> searches;
    QString error;  // set when the query cannot be understood
};

BoListQuery parseListQuery(const QList<QPair<QString, QString>> &items);

// "a[b][c]" -> a, b, c; "a.b" -> a, b; "isort" keys may nest: "deleted[time]" -> deleted, time.
QStringList fieldPath(const QString &key);

// Decodes a query string into items; '+' is kept as is (clients encode spaces as %20).
QList<QPair<QString, QString>> parseQueryItems(const QString &rawQuery);

// Any ISO date-time the clients send, as the server's stamp text (UTC, millis, Z).
// A text without zone is UTC. Empty when it is not a date-time.
QString normaliseTime(const QString &text);
