/*
 * Reads and writes one row of the best-products report. BestProduct::fromJson passes each nested
 * object to the matching nested type and reads the figures itself; toJson reverses this. The
 * fields are plain values, so toJson writes every key, whatever the row carried.
 */
#include "records/report/bestproduct.h"

#include "core/json.h"

BestProduct::Category BestProduct::Category::fromJson(const QJsonObject &json)
{
    // Filled by position: id, then name. Both are texts, so a swap would compile.
    return {Json::text(json, "id"), Json::text(json, "name")};
}

QJsonObject BestProduct::Category::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

BestProduct::Product BestProduct::Product::fromJson(const QJsonObject &json)
{
    // Assigned by member name, so the order of these lines is free, unlike the braced returns of
    // Category and Unit.
    Product p;
    p.code = Json::text(json, "code");
    p.id = Json::text(json, "id");
    p.name = Json::text(json, "name");
    p.isActive = Json::boolean(json, "is_active");
    p.isPurchasable = Json::boolean(json, "is_purchasable");
    p.isSalable = Json::boolean(json, "is_salable");
    p.isTrackedAsInventory = Json::boolean(json, "is_tracked_as_inventory");
    return p;
}

QJsonObject BestProduct::Product::toJson() const
{
    return {{QStringLiteral("code"), code},
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("is_purchasable"), isPurchasable},
            {QStringLiteral("is_salable"), isSalable},
            {QStringLiteral("is_tracked_as_inventory"), isTrackedAsInventory}};
}

BestProduct::Unit BestProduct::Unit::fromJson(const QJsonObject &json)
{
    // The code comes before the id here, following the order of the struct's members.
    return {Json::text(json, "code"), Json::text(json, "id"), Json::text(json, "name")};
}

QJsonObject BestProduct::Unit::toJson() const
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

BestProduct BestProduct::fromJson(const QJsonObject &json)
{
    BestProduct b;
    b.category = Category::fromJson(Json::object(json, "category"));
    b.costAmount = Json::number(json, "cost_amount");
    b.salesAmount = Json::number(json, "sales_amount");
    // Taken from its own key, not worked out from the two amounts above. Changing salesAmount
    // later leaves grossProfit as it was.
    b.grossProfit = Json::number(json, "gross_profit");
    b.quantity = Json::number(json, "quantity");
    // Inside BestProduct the names Product and Unit mean the nested short forms, not types of the
    // same name declared outside it.
    b.product = Product::fromJson(Json::object(json, "product"));
    b.unit = Unit::fromJson(Json::object(json, "unit"));
    return b;
}

QJsonObject BestProduct::toJson() const
{
    return {{QStringLiteral("category"), category.toJson()},
            {QStringLiteral("cost_amount"), costAmount},
            {QStringLiteral("sales_amount"), salesAmount},
            {QStringLiteral("gross_profit"), grossProfit},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("unit"), unit.toJson()}};
}
