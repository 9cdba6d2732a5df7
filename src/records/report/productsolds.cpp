/*
 * Reads and writes rows of the products-sold report without inventing fields. The category,
 * product and unit keep each field as an optional, and their toJson methods pass it through the
 * put helpers, which skip what is unset. The row itself is less sparse: its five keys are always
 * written, with the nested objects possibly empty.
 */
#include "records/report/productsolds.h"

#include "core/json.h"

namespace {
// Only what the row carried is written back.
void put(QJsonObject &o, const char *key, const std::optional<QString> &v)
{
    // Tests presence, not content: an empty text that was set is still written as "".
    if (v)
        o.insert(QLatin1String(key), *v);
}

void put(QJsonObject &o, const char *key, const std::optional<bool> &v)
{
    // This asks whether a value is held, not whether it is true. A held false is written as false;
    // testing *v instead would lose it.
    if (v)
        o.insert(QLatin1String(key), *v);
}
} // namespace

ProductSoldsCategory ProductSoldsCategory::fromJson(const QJsonObject &json)
{
    return {Json::optText(json, "id"), Json::optText(json, "name")};
}

QJsonObject ProductSoldsCategory::toJson() const
{
    // With id "7" and no name the result is {"id":"7"}; with neither set it is an empty object.
    QJsonObject o;
    put(o, "id", id);
    put(o, "name", name);
    return o;
}

ProductSoldsProduct ProductSoldsProduct::fromJson(const QJsonObject &json)
{
    ProductSoldsProduct p;
    p.code = Json::optText(json, "code");
    p.id = Json::optText(json, "id");
    p.name = Json::optText(json, "name");
    // The flags stay optional so that an unset one isn't turned into false when the row is written
    // back.
    p.isActive = Json::optStrictBool(json, "is_active");
    p.isPurchasable = Json::optStrictBool(json, "is_purchasable");
    p.isSalable = Json::optStrictBool(json, "is_salable");
    p.isTrackedAsInventory = Json::optStrictBool(json, "is_tracked_as_inventory");
    return p;
}

QJsonObject ProductSoldsProduct::toJson() const
{
    QJsonObject o;
    put(o, "code", code);
    put(o, "id", id);
    put(o, "name", name);
    put(o, "is_active", isActive);
    put(o, "is_purchasable", isPurchasable);
    put(o, "is_salable", isSalable);
    put(o, "is_tracked_as_inventory", isTrackedAsInventory);
    return o;
}

ProductSoldsUnit ProductSoldsUnit::fromJson(const QJsonObject &json)
{
    return {Json::optText(json, "code"), Json::optText(json, "id"), Json::optText(json, "name")};
}

QJsonObject ProductSoldsUnit::toJson() const
{
    QJsonObject o;
    put(o, "code", code);
    put(o, "id", id);
    put(o, "name", name);
    return o;
}

ProductSoldsItem ProductSoldsItem::fromJson(const QJsonObject &json)
{
    ProductSoldsItem i;
    i.category = ProductSoldsCategory::fromJson(Json::object(json, "category"));
    i.product = ProductSoldsProduct::fromJson(Json::object(json, "product"));
    i.quantity = Json::number(json, "quantity");
    i.salesAmount = Json::number(json, "sales_amount");
    i.unit = ProductSoldsUnit::fromJson(Json::object(json, "unit"));
    return i;
}

QJsonObject ProductSoldsItem::toJson() const
{
    // A category with nothing set still appears here, as "category": {}. The two figures are plain
    // numbers, so a zero is written like any other value.
    return {{QStringLiteral("category"), category.toJson()},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("sales_amount"), salesAmount},
            {QStringLiteral("unit"), unit.toJson()}};
}
