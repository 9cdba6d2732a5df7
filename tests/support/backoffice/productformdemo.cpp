/*
 * Fills one demo company with two catalogue entries, a drink with variants and a bread without,
 * plus their special prices. Small builders combine the constant records into options, price rows
 * and items; addDemoProductForms nests the items in an entry and inserts it. Each price row is
 * stored twice, inside its item and as a record of product_prices, both from the same array.
 * Records refer to each other by repeated fixed ids, so an id changed in one place must change
 * wherever it is repeated.
 */
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");

// These records are embedded whole wherever they are used, so an edit here reaches every copy in
// the entries, items and price rows.
const QJsonObject kCup{{"id", "87ccef23-aa44-5b9f-8d88-392dc760a084"}, {"name", "cup"}, {"code", "cup"}};
const QJsonObject kPcs{{"id", "51517f73-ca0b-5223-abda-42d11c4c525c"}, {"name", "pcs"}, {"code", "pcs"}};
const QJsonObject kDrinks{{"id", "ac3b9836-8617-5c11-82b1-f40c4e37a1ed"}, {"name", "Kopi & Teh"}};
const QJsonObject kFood{{"id", "0e4baf84-26b3-50a9-9387-be12e221a77d"}, {"name", "Makanan"}};
const QJsonArray kPpn{QJsonObject{{"id", "c347ef7e-2b56-576a-b30a-d19d0d7e0b67"}, {"code", "PPN"}, {"name", "PPN"}, {"rate", 11}}};
const QJsonObject kSize{{"id", "e45bec7e-301e-52a4-8ef9-fd61369147a1"}, {"name", "Size"}};
const QJsonObject kTemperature{{"id", "55a3052f-a220-5e95-88fa-12afabd77f1a"}, {"name", "Temperature"}};
// The code of an option is its name plus the first six digits of its id in capitals: d3a6daec…
// gives "Small-D3A6DA".
const QJsonObject kSmall{{"id", "d3a6daec-8251-584c-ad98-73a6d25f36e7"}, {"code", "Small-D3A6DA"}, {"name", "Small"}};
const QJsonObject kLarge{{"id", "c9816a40-60eb-5042-91ad-a60f686fdb73"}, {"code", "Large-C9816A"}, {"name", "Large"}};
const QJsonObject kHot{{"id", "ea412cc9-716a-509d-a5df-4be09878635a"}, {"code", "Hot-EA412C"}, {"name", "Hot"}};
const QJsonObject kIced{{"id", "20b12332-ec49-5d40-b635-71b9157cf69f"}, {"code", "Iced-20B123"}, {"name", "Iced"}};
const QJsonObject kPusat{{"id", "1c2c906e-4f9e-5af9-aadc-fe7477938bb4"}, {"name", "Toko Demo Pusat"}};
const QJsonObject kMember{{"id", "d2-g1"}, {"name", "Member"}};
const QJsonObject kReseller{{"id", "d2-g2"}, {"name", "Reseller"}};

// Works on a copy, so kSmall and the others stay without a category. Here "category" holds the
// variant type, while in an item or entry it holds the product category.
QJsonObject option(const QJsonObject &value, const QJsonObject &type)
{
    QJsonObject o = value;
    o.insert(QStringLiteral("category"), type);
    return o;
}

// The rows are priced in the company's currency (its base currency 360, the rupiah), named in full
// as the server answers it.
QJsonObject price(const BackOffice &office, const QString &id, const QString &itemId, const QJsonObject &unit,
                  const QJsonObject &group, const QJsonObject &outlet, double amount)
{
    // The row points to its item by id alone, so itemId must equal the id of the item that carries
    // the row. The office is used only to look up the currency record.
    QJsonObject row{{"id", id},
                    {"product", QJsonObject{{"id", itemId}}},
                    {"currency", currencyRecord(office, QStringLiteral("360"))},
                    {"customer_classification", group},
                    {"price", QJsonObject{{"amount", amount}, {"type", "fixed_price"}, {"rate", 0}}},
                    {"quantity", QJsonObject{{"minimum", 1}, {"maximum", 999999999}}},
                    {"unit", unit}};
    // A price for all outlets has no "department" key at all, rather than an empty object.
    if (!outlet.isEmpty())
        row.insert(QStringLiteral("department"), outlet);
    return row;
}

// Net and gross price get the same number. Empty options or prices are written as empty lists, not
// left out. The entry argument should be the short id/code/name record, since it is embedded whole
// under "catalog".
QJsonObject item(const QString &id, const QString &code, const QString &name, double unitPrice, const QJsonObject &unit,
                 const QJsonArray &options, const QJsonArray &prices, const QJsonObject &entry)
{
    return QJsonObject{{"id", id}, {"code", code}, {"barcode", QJsonValue::Null}, {"name", name}, {"unit_price", unitPrice}, {"unit_price_gross", unitPrice},
                       {"is_active", true}, {"is_salable", true}, {"is_tracked_as_inventory", false}, {"status", "available"},
                       {"quantity", QJsonObject{{"available", 50}, {"on_hand", 50}, {"on_hold", 0}}},
                       {"unit", unit}, {"selling_taxes", kPpn}, {"variants", options}, {"selling_prices", prices},
                       {"catalog", entry}};
}
// The items of an entry carry its category, as the catalogue stores them.
QJsonArray inCategory(QJsonArray items, const QJsonObject &category)
{
    // The list was passed by value, so the caller's array is untouched. toObject() gives a copy,
    // hence the assignment back through the reference.
    for (QJsonValueRef ref : items) {
        QJsonObject o = ref.toObject();
        o.insert(QStringLiteral("category"), category);
        ref = o;
    }
    return items;
}
} // namespace

void addDemoProductForms(BackOffice &office)
{
    // A drink with two variant types (four variations, one with multiple prices).
    const QJsonObject tea{{"id", "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d11"}, {"code", "KPI-010"}, {"name", "Es Teh Susu"}};
    // Both rows belong to the item ending in 0d24, the large iced tea built below. Members pay
    // 17000 at one outlet and resellers 16000 at any, against its regular 19000.
    const QJsonArray largeIcedPrices{
        price(office, "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d31", "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d24", kCup, kMember, kPusat, 17000),
        price(office, "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d32", "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d24", kCup, kReseller, {}, 16000)};
    // Fills a copy because tea itself must stay short: each item embeds it as its catalog record.
    QJsonObject teaEntry = tea;
    teaEntry.insert("is_active", true);
    teaEntry.insert("is_add_on", false);
    teaEntry.insert("category", kDrinks);
    teaEntry.insert("product_category", kDrinks);
    teaEntry.insert("unit", kCup);
    teaEntry.insert("selling_taxes", kPpn);
    // Two sizes times two temperatures make the four items below, each naming one option of both
    // types. A further option here needs its own items there.
    teaEntry.insert("variants", QJsonArray{QJsonObject{{"category", kSize}, {"options", QJsonArray{kSmall, kLarge}}},
                                           QJsonObject{{"category", kTemperature}, {"options", QJsonArray{kHot, kIced}}}});
    teaEntry.insert("products", inCategory(QJsonArray{
        item("7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d21", "KPI-010-SH", "Es Teh Susu Small, Hot", 15000, kCup,
             {option(kSmall, kSize), option(kHot, kTemperature)}, {}, tea),
        item("7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d22", "KPI-010-SI", "Es Teh Susu Small, Iced", 16000, kCup,
             {option(kSmall, kSize), option(kIced, kTemperature)}, {}, tea),
        item("7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d23", "KPI-010-LH", "Es Teh Susu Large, Hot", 18000, kCup,
             {option(kLarge, kSize), option(kHot, kTemperature)}, {}, tea),
        item("7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d24", "KPI-010-LI", "Es Teh Susu Large, Iced", 19000, kCup,
             {option(kLarge, kSize), option(kIced, kTemperature)}, largeIcedPrices, tea)}, kDrinks));
    // The range is written by hand from the items' unit prices, 15000 for small hot up to 19000
    // for large iced, and has to be adjusted along with them.
    teaEntry.insert("unit_price", QJsonObject{{"min", 15000}, {"max", 19000}});
    teaEntry.insert("unit_price_gross", QJsonObject{{"min", 15000}, {"max", 19000}});
    office.insert(kSlug, QStringLiteral("vemo/product_catalogs"), teaEntry);

    // Bread without variants, with a member price at one outlet and a reseller price everywhere.
    const QJsonObject bread{{"id", "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d41"}, {"code", "MKN-010"}, {"name", "Roti Tawar Gandum"}};
    // Even without variants the entry holds one item, whose id differs from the entry's own (0d42
    // against 0d41). The item and both price rows share this constant.
    const QString breadItem = QStringLiteral("7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d42");
    const QJsonArray breadPrices{price(office, "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d51", breadItem, kPcs, kMember, kPusat, 17000),
                                 price(office, "7d1e5c30-1b7a-5f0e-9c41-5a2f8e6b0d52", breadItem, kPcs, kReseller, {}, 15500)};
    QJsonObject breadEntry = bread;
    breadEntry.insert("is_active", true);
    breadEntry.insert("is_add_on", false);
    breadEntry.insert("category", kFood);
    breadEntry.insert("product_category", kFood);
    breadEntry.insert("unit", kPcs);
    breadEntry.insert("selling_taxes", kPpn);
    breadEntry.insert("products", inCategory(QJsonArray{item(breadItem, "MKN-010", "Roti Tawar Gandum", 18000, kPcs, {}, breadPrices, bread)}, kFood));
    // One item makes both ends 18000; the special prices of 17000 and 15500 do not lower the
    // minimum.
    breadEntry.insert("unit_price", QJsonObject{{"min", 18000}, {"max", 18000}});
    breadEntry.insert("unit_price_gross", QJsonObject{{"min", 18000}, {"max", 18000}});
    office.insert(kSlug, QStringLiteral("vemo/product_catalogs"), breadEntry);

    // Adds two rows per product, four records in all, with the same ids as the rows inside the
    // items.
    for (const QJsonArray &rows : {largeIcedPrices, breadPrices})
        for (const QJsonValue &row : rows)
            office.insert(kSlug, QStringLiteral("product_prices"), row.toObject());
}
