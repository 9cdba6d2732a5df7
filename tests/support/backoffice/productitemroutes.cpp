/*
 * Keeps an item's prices in step in two places: the selling_prices rows nested in a catalogue
 * entry, and flat records under kPrices. withPriceIds gives nested rows their ids, and
 * followCataloguePrices then copies each row to the flat record of the same id, so ids have to be
 * filled in first. The DELETE route goes the other way, taking the item out of its entry and then
 * removing its flat rows.
 */
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

namespace {
const QString kCatalogs = QStringLiteral("vemo/product_catalogs");
const QString kPrices = QStringLiteral("product_prices");

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A reference sent as {id} only, completed from the records of that resource when one matches.
QJsonObject named(BackOffice &office, const QString &slug, const QString &resource, const QJsonValue &ref)
{
    const QJsonObject sent = ref.toObject();
    const QString id = sent.value(QStringLiteral("id")).toString();
    // Without an id there is nothing to look up, and a name already sent is kept as it is, even if
    // the stored record has another.
    if (id.isEmpty() || sent.contains(QStringLiteral("name")))
        return sent;
    const std::optional<QJsonObject> found = office.find(slug, resource, id);
    // On a match the reference is rebuilt from id and name alone, so other keys sent with it are
    // dropped.
    return found ? QJsonObject{{"id", id}, {"name", found->value(QStringLiteral("name"))}} : sent;
}
} // namespace

// Reading a Qt JSON array yields copies, so changed rows and items are collected in new arrays and
// put back. A row that already has an id keeps it, which lets a repeated write update its flat
// record instead of adding another.
QJsonObject withPriceIds(QJsonObject entry)
{
    QJsonArray items;
    for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
        QJsonObject item = v.toObject();
        QJsonArray prices;
        for (const QJsonValue &p : item.value(QStringLiteral("selling_prices")).toArray()) {
            QJsonObject row = p.toObject();
            if (row.value(QStringLiteral("id")).toString().isEmpty())
                row.insert(QStringLiteral("id"), newId());
            prices.append(row);
        }
        // An item sent without selling_prices stays without the key rather than gaining an empty
        // array.
        if (item.contains(QStringLiteral("selling_prices")))
            item.insert(QStringLiteral("selling_prices"), prices);
        items.append(item);
    }
    entry.insert(QStringLiteral("products"), items);
    return entry;
}

void followCataloguePrices(BackOffice &office, const QString &slug, const QJsonObject &entry)
{
    for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
        const QJsonObject item = v.toObject();
        const QString itemId = item.value(QStringLiteral("id")).toString();
        QSet<QString> kept;
        for (const QJsonValue &p : item.value(QStringLiteral("selling_prices")).toArray()) {
            QJsonObject row = p.toObject();
            const QString id = row.value(QStringLiteral("id")).toString();
            kept.insert(id);
            // Outside its item the flat row needs its own link back: the deletion walk below and
            // the DELETE route both match on product.id.
            row.insert(QStringLiteral("product"), QJsonObject{{"id", itemId}, {"name", item.value(QStringLiteral("name"))}});
            row.insert(QStringLiteral("customer_classification"),
                       named(office, slug, QStringLiteral("contact_classifications"), row.value(QStringLiteral("customer_classification"))));
            if (row.contains(QStringLiteral("department")))
                row.insert(QStringLiteral("department"),
                           named(office, slug, QStringLiteral("departments"), row.value(QStringLiteral("department"))));
            if (office.find(slug, kPrices, id))
                office.update(slug, kPrices, id, row);
            else
                office.insert(slug, kPrices, row);
        }
        // Rows the write no longer carries for this item are gone, as the download's deletion walk sees.
        for (const QJsonObject &row : office.records(slug, kPrices)) {
            const QString id = row.value(QStringLiteral("id")).toString();
            // With flat rows a and b stored and a write carrying b and c, b is updated, c inserted
            // and a removed here. An item with no selling_prices leaves kept empty, so its flat
            // rows all go.
            if (row.value(QStringLiteral("product")).toObject().value(QStringLiteral("id")).toString() == itemId
                && !kept.contains(id))
                office.remove(slug, kPrices, id);
        }
    }
}

void addProductItemRoutes(BackOffice &office)
{
    // One sellable item leaves its catalogue entry, with its multiple prices.
    office.route(QStringLiteral("DELETE"), QStringLiteral("/products/([^/]+)"), [&office](const Request &r) {
        const QString itemId = r.captures.value(1);
        for (const QJsonObject &entry : office.records(r.slug, kCatalogs)) {
            QJsonArray items;
            bool found = false;
            for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
                if (v.toObject().value(QStringLiteral("id")).toString() == itemId)
                    found = true;
                else
                    items.append(v);
            }
            // Entries that do not hold the item are not rewritten; the first one that does ends
            // the search with a reply.
            if (!found)
                continue;
            office.update(r.slug, kCatalogs, entry.value(QStringLiteral("id")).toString(), QJsonObject{{"products", items}});
            for (const QJsonObject &row : office.records(r.slug, kPrices))
                if (row.value(QStringLiteral("product")).toObject().value(QStringLiteral("id")).toString() == itemId)
                    office.remove(r.slug, kPrices, row.value(QStringLiteral("id")).toString());
            return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
        }
        // An item outside the catalogue (an imported one) is deleted as any record.
        if (office.remove(r.slug, QStringLiteral("products"), itemId))
            return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
        return Reply::error(404, QStringLiteral("Product not found"));
    });
}
