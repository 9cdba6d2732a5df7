/*
 * Builds catalogue entries, their items and selling prices from index numbers alone, so every run
 * stores identical rows and a benchmark can work out in advance which id or barcode exists.
 * Entries and prices both take their items from the same builder, so the product inside a price
 * matches the first item of its entry field by field.
 */
#pragma once
// The catalogue the local-store benchmarks build: entry i has 1 + i % 3 items, price i belongs to
// the first item of entry i / 3; every row is stamped alike.
#include "records/product/product.h"

namespace LocalCatalogue {

inline ProductVariantModel item(int product, int n)
{
    ProductVariantModel v;
    v.id = QStringLiteral("item-%1-%2").arg(product).arg(n);
    // Padding to seven digits keeps codes equally long: item 1 of entry 15433 gets 89900154331.
    v.code = QStringLiteral("899%1%2").arg(product, 7, 10, QLatin1Char('0')).arg(n);
    v.name = QStringLiteral("Product %1 size %2").arg(product).arg(n);
    v.unitPrice = 10000 + product % 500 * 100;
    v.unitPriceGross = v.unitPrice;
    v.isActive = v.isSalable = true;
    v.unit.id = QStringLiteral("unit-pcs");
    v.unit.name = QStringLiteral("Pcs");
    v.category.id = QStringLiteral("cat-%1").arg(product % 12);
    // Must repeat the id, code and name that product() gives the entry.
    v.catalog = CatalogModel{QStringLiteral("prod-%1").arg(product), QStringLiteral("P%1").arg(product),
                             QStringLiteral("Product %1").arg(product)};
    SellingTaxes vat;
    vat.id = QStringLiteral("tax-ppn");
    vat.code = QStringLiteral("PPN");
    vat.name = QStringLiteral("VAT");
    vat.rate = 11;
    v.sellingTaxes = {vat};
    v.created.time = v.updated.time = QStringLiteral("2026-01-01T00:00:00.000Z");
    return v;
}

inline Product product(int i)
{
    Product p;
    p.id = QStringLiteral("prod-%1").arg(i);
    p.code = QStringLiteral("P%1").arg(i);
    p.name = QStringLiteral("Product %1").arg(i);
    p.status = QStringLiteral("active");
    p.category.id = QStringLiteral("cat-%1").arg(i % 12);
    for (int n = 0; n < 1 + i % 3; ++n)
        p.products.append(item(i, n));
    p.unitPrice = p.unitPriceGross = PriceRange{10000, 12000};
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00.000Z");
    return p;
}

inline SellingPrice price(int i)
{
    SellingPrice s;
    s.id = QStringLiteral("price-%1").arg(i);
    s.product = item(i / 3, 0);
    s.price.amount = 9000 + i % 100;
    s.price.type = QStringLiteral("fixed_price");
    // Three adjoining quantity levels per item: 1 to 10, 11 to 20 and 21 to 30.
    s.quantity.minimum = 1 + i % 3 * 10;
    s.quantity.maximum = 10 + i % 3 * 10;
    s.unit.id = QStringLiteral("unit-pcs");
    s.created.time = s.updated.time = QStringLiteral("2026-01-01T00:00:00.000Z");
    return s;
}

} // namespace LocalCatalogue
