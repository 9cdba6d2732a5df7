/*
 * Reads an item's price rows from the local store and keeps a separate list, m_rows, that QML sees
 * as maps. The two readers differ: one takes a single page of ten by text search, the other pages
 * through exact matches. Setting the list emits productListChanged, while followDownload changes
 * it silently, so notifyProductList has to follow for bindings to update.
 */
#include "modules/product/controllers/sellingpricescontroller.h"

#include "core/container.h"
#include "store/dbprovider.h"

namespace {
QVariantList mapsOf(const QList<SellingPrice> &rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (const SellingPrice &row : rows)
        out.append(row.toJson().toVariantMap());
    return out;
}
} // namespace

SellingPricesController &SellingPricesController::to()
{
    return *Container::instance().findOrPut<SellingPricesController>();
}

SellingPricesController::SellingPricesController(QObject *parent)
    : QObject(parent)
{
}

QList<SellingPrice> SellingPricesController::sellingPricesOf(const QString &itemId) const
{
    QueryParam first;
    first.page = 1;
    first.perPage = 10;
    first.search = itemId;
    return DBProvider::db().sellingPriceList(first);
}

QList<SellingPrice> SellingPricesController::allSellingPricesOf(const QString &itemId) const
{
    QueryParam query;
    query.perPage = 100;
    query.filter = QStringLiteral("json_extract(product, '$.id') = ? AND (deleted_at IS NULL OR deleted_at = '')");
    query.filterArgs = {itemId};
    QList<SellingPrice> out;
    // With 250 matching rows the pages hold 100, 100 and 50, and the short one ends the loop.
    // Exactly 200 rows need a third, empty read.
    for (;; ++query.page) {
        const QList<SellingPrice> page = DBProvider::db().sellingPriceList(query);
        out += page;
        if (page.size() < query.perPage)
            return out;
    }
}

QVariantList SellingPricesController::getSellingPrices(const QString &itemId) const
{
    return mapsOf(sellingPricesOf(itemId));
}

QVariantList SellingPricesController::getAllSellingPrices(const QString &itemId) const
{
    return mapsOf(allSellingPricesOf(itemId));
}

void SellingPricesController::setSellingPrices(QList<SellingPrice> rows)
{
    m_rows = std::move(rows);
    emit productListChanged();
}

void SellingPricesController::followDownload(SetDescription::Change change, const QJsonObject &row)
{
    const SellingPrice price = SellingPrice::fromJson(row);
    // A held row without an id never matches, even when the incoming row has none either and the
    // two empty ids would compare equal.
    const auto sameId = [&](const SellingPrice &held) { return held.id && held.id == price.id; };
    switch (change) {
    case SetDescription::Change::Created:
        m_rows.prepend(price);
        break;
    case SetDescription::Change::Modified:
        // A change to a row not held here does nothing; the row is not added.
        std::replace_if(m_rows.begin(), m_rows.end(), sameId, price);
        break;
    case SetDescription::Change::Deleted:
        m_rows.removeIf(sameId);
        break;
    }
}

QVariantList SellingPricesController::sellingPricesVariant() const
{
    return mapsOf(m_rows);
}
