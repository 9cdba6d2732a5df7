#include "core/json.h"
#include "store/dbprovider.h"
#include "store/dbrows.h"
#include <QJsonDocument>

Q_LOGGING_CATEGORY(lcLocalDb, "pos.local.db", QtInfoMsg)

namespace DbRows {

QString jsonText(const QJsonObject &o)
{
    return Json::compact(o);
}

QString jsonText(const QJsonArray &a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QString listText(const QJsonArray &a)
{
    return a.isEmpty() ? QString(QLatin1String("")) : jsonText(a);
}

QVariant text(const std::optional<QString> &v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<QString>());
}

QJsonValue decode(const QJsonValue &column, bool strict, const char *name)
{
    if (!column.isString())
        return QJsonValue(QJsonValue::Undefined);
    return decode(column.toString(), strict, name);
}

QJsonValue decode(const QString &text, bool strict, const char *name)
{
    if (text.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    const auto malformed = [&] {
        if (strict)
            throw DbError(QStringLiteral("malformed JSON in column %1").arg(QString::fromLatin1(name)));
        return QJsonValue(QJsonValue::Undefined);
    };
    QJsonParseError err{};
    // An object or a list, nearly every column, is parsed as it is, without a copy in a wrapping list.
    qsizetype first = 0;
    while (text.at(first) == u' ' || text.at(first) == u'\t' || text.at(first) == u'\n' || text.at(first) == u'\r')
        ++first;
    if (text.at(first) == u'{' || text.at(first) == u'[') {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
        if (err.error != QJsonParseError::NoError)
            return malformed();
        return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    }
    // Wrapping in an array accepts every JSON value, "null" included.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &err);
    if (err.error != QJsonParseError::NoError || doc.array().size() != 1)
        return malformed();
    return doc.array().at(0);
}

QJsonObject timeOnly(const QJsonValue &column)
{
    QJsonObject o;
    if (column.isString())
        o.insert(QStringLiteral("time"), column.toString());
    return o;
}

void Where::add(const QString &condition, const QVariantList &values)
{
    conditions << condition;
    args << values;
}

void Where::addFilter(const QueryParam &param)
{
    if (param.filter.trimmed().isEmpty())
        return;
    add(QLatin1Char('(') + param.filter + QLatin1Char(')'), param.filterArgs);
}

void Where::addSearch(const QueryParam &param, const QStringList &columns)
{
    if (!param.search || param.search->trimmed().isEmpty())
        return;
    addSearchText(*param.search, columns);
}

QString searchCut(const QString &text)
{
    if (text.size() <= kSearchLength)
        return text;
    // Not between the two halves of a surrogate pair.
    return text.left(text.at(kSearchLength - 1).isHighSurrogate() ? kSearchLength - 1 : kSearchLength);
}

void Where::addSearchText(const QString &text, const QStringList &columns)
{
    const QString pattern = QLatin1Char('%') + searchCut(text) + QLatin1Char('%');
    QStringList parts;
    QVariantList values;
    for (const QString &c : columns) {
        parts << c + QStringLiteral(" LIKE ?");
        values << pattern;
    }
    add(QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

QString Where::sql() const
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QString sellingPriceItemKey()
{
    return QStringLiteral("(CASE WHEN json_valid(product) THEN json_extract(product, '$.id') END)");
}

QString catalogueItemKey(int n, const char *field)
{
    return QStringLiteral("(CASE WHEN json_valid(products) THEN json_extract(products, '$[%1].%2') END)")
        .arg(n)
        .arg(QLatin1String(field));
}

QString catalogueMoreItems()
{
    return QStringLiteral("(CASE WHEN json_valid(products) THEN json_type(products, '$[%1]') END)").arg(kItemSlots);
}

QString paging(const QueryParam &param, QVariantList &args)
{
    const int perPage = qMax(0, param.perPage);
    const int page = qMax(1, param.page);
    args << perPage << qint64(perPage) * (page - 1);
    return QStringLiteral(" LIMIT ? OFFSET ?");
}

} // namespace DbRows
