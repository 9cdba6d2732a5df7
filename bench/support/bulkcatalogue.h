/*
 * Builds JSON records in memory and inserts them one at a time into a BackOffice under one company
 * slug. Catalogue entries go in first, then the prices that refer to their items by id, then the
 * contacts. All values derive from the loop index, so the same scale gives the same data on each
 * run.
 */
#pragma once
// A large catalogue for a stand-in back office: scale times 20,000 entries of two items each,
// 60,000 selling prices and 5,000 contacts, inserted into one company.
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace BulkCatalogue {

// insert() fills this by position, so the order of the fields matters.
struct Counts
{
    int entries = 0;
    int prices = 0;
    int contacts = 0;
};

inline QJsonObject entry(int i)
{
    const QString n = QString::number(i);
    QJsonArray items;
    for (int v = 0; v < 2; ++v) {
        // insert() rebuilds this id for its price rows; change both formats together.
        const QString id = QStringLiteral("item-%1-%2").arg(i).arg(v);
        items.append(QJsonObject{{"id", id}, {"code", "SKU" + n + "-" + QString::number(v)},
                                 {"barcode", "899" + QString::number(1000000 + i * 2 + v)},
                                 {"name", "Produk " + n + " varian " + QString::number(v)},
                                 {"selling_price", 10000 + i}, {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                                 {"quantity", QJsonObject{{"available", 10}, {"on_hand", 10}, {"on_hold", 0}}}});
    }
    return QJsonObject{{"name", "Produk " + n}, {"code", "P" + n}, {"is_add_on", false}, {"products", items},
                       {"product_category", QJsonObject{{"id", "cat1"}, {"name", "Minuman"}}},
                       {"selling_taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"rate", 11}}}}};
}

inline Counts insert(BackOffice &office, const QString &slug, int scale)
{
    const Counts n{20000 * scale, 60000 * scale, 5000 * scale};
    for (int i = 0; i < n.entries; ++i)
        office.insert(slug, "vemo/product_catalogs", entry(i));
    // The modulo gives the first item of each entry three prices and the second none. At scale 1,
    // item-7-0 gets rows 7, 20007 and 40007: amount 9007 each, minimum quantities 1, 0 and 2.
    for (int i = 0; i < n.prices; ++i)
        office.insert(slug, "product_prices",
                      QJsonObject{{"product", QJsonObject{{"id", QStringLiteral("item-%1-0").arg(i % n.entries)}}},
                                  {"price", QJsonObject{{"amount", 9000 + i % 100}}}, {"date", "2026-01-01"},
                                  {"quantity", QJsonObject{{"min", i % 3}, {"max", 10}}}});
    for (int i = 0; i < n.contacts; ++i)
        office.insert(slug, "contacts",
                      QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i)}, {"code", QStringLiteral("C%1").arg(i)},
                                  {"is_customer", true}});
    return n;
}

} // namespace BulkCatalogue
