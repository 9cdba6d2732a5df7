#pragma once

// Row helpers shared by the query families of DBProvider (not part of its public surface).

#include "core/models/common.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcLocalDb)

// Hands a failed sales-invoice write to the database-error report.
void reportSqlError(const QString &error);

namespace DbRows {

// A text as a bound value; an unset text is stored as the empty text, not NULL.
inline QVariant s(const QString &v)
{
    return v.isNull() ? QVariant(QStringLiteral("")) : QVariant(v);
}

inline QVariant flag(bool v)
{
    return v ? 1 : 0;
}

// True exactly when the column holds the integer 1.
inline bool isOne(const QJsonValue &v)
{
    return v.isDouble() && v.toDouble() == 1.0;
}

QString jsonText(const QJsonObject &o);
QString jsonText(const QJsonArray &a);
// The JSON text of a list, or the empty text for an empty list.
QString listText(const QJsonArray &a);
// A stamp time as a bound value (NULL when absent).
QVariant text(const std::optional<QString> &v);

// Decodes a JSON text column. NULL and the empty text give Undefined; a malformed text gives
// Undefined too, or throws DbError when strict.
QJsonValue decode(const QJsonValue &column, bool strict = false, const char *name = "");
QJsonValue decode(const QString &text, bool strict = false, const char *name = "");

// Stamps rebuilt from the row's columns.
QJsonObject timeOnly(const QJsonValue &column);

// The WHERE clause of a list: conditions joined with AND, and their bound values in order.
struct Where
{
    QStringList conditions;
    QVariantList args;

    void add(const QString &condition, const QVariantList &values = {});
    // The caller's filter (bracketed so it cannot widen the other conditions), when not blank.
    void addFilter(const QueryParam &param);
    // One bracketed LIKE over the columns with the pattern %search%, when the search is not blank.
    void addSearch(const QueryParam &param, const QStringList &columns);
    void addSearchText(const QString &text, const QStringList &columns);
    QString sql() const;
};

// A typed search as the lists match it: SQLite refuses LIKE patterns past 50,000 bytes, and no
// field the search looks in is longer than a few hundred characters.
inline constexpr qsizetype kSearchLength = 500;
QString searchCut(const QString &text);

// The id of a price row's item, as the store's index selling_price_by_item holds it: a row whose
// item text is not JSON has none (and still writes).
QString sellingPriceItemKey();

// The id or code of item n of a catalogue entry, for n below kItemSlots, as the store's indexes hold
// them; an entry with more items than that is found by the index of catalogueMoreItems(). A row
// whose item list is not JSON has none (and still writes).
inline constexpr int kItemSlots = 3;
QString catalogueItemKey(int n, const char *field);
QString catalogueMoreItems();

// " LIMIT ? OFFSET ?" with its two values appended to args.
QString paging(const QueryParam &param, QVariantList &args);

} // namespace DbRows
