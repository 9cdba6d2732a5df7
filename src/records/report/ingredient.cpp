/*
 * Converts inventory formulas between JSON and structs. Ingredient is the full record: its lists
 * are read and written element by element through the fromJson and toJson of RawMaterials and
 * FinishGoods. IngredientItems is the outgoing body alone and reuses the same line writers, so a
 * change to a line's keys affects both the record and what is sent.
 */
#include "records/report/ingredient.h"

#include "core/json.h"
#include "core/jsonlist.h"

RawMaterials RawMaterials::fromJson(const QJsonObject &json)
{
    RawMaterials r;
    r.id = Json::text(json, "id");
    r.warehouse = Warehouse::fromJson(Json::object(json, "warehouse"));
    r.product = ProductVariantModel::fromJson(Json::object(json, "product"));
    r.unit = Unit::fromJson(Json::object(json, "unit"));
    // The fallback of 0 equals the member's own initial value, so a line without a quantity reads
    // like a default-built one.
    r.quantity = Json::number(json, "quantity", 0);
    return r;
}

QJsonObject RawMaterials::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("warehouse"), warehouse.toJson()},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("quantity"), quantity}};
}

FinishGoods FinishGoods::fromJson(const QJsonObject &json)
{
    FinishGoods f;
    f.id = Json::text(json, "id");
    f.warehouse = Warehouse::fromJson(Json::object(json, "warehouse"));
    f.product = ProductVariantModel::fromJson(Json::object(json, "product"));
    f.unit = Unit::fromJson(Json::object(json, "unit"));
    // The fallback is 1, not 0, to agree with the member's initial value. A line without a rate
    // and with a quantity of 5 becomes rate 1, quantity 5.
    f.rate = Json::number(json, "rate", 1);
    f.quantity = Json::number(json, "quantity", 0);
    return f;
}

QJsonObject FinishGoods::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("warehouse"), warehouse.toJson()},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("rate"), rate},
            {QStringLiteral("quantity"), quantity}};
}

Ingredient Ingredient::fromJson(const QJsonObject &json)
{
    Ingredient i;
    i.id = Json::text(json, "id");
    i.number = Json::text(json, "number");
    i.isRecalculate = Json::boolean(json, "is_recalculate");
    // The raw value is passed on, not an array; for a missing key QJsonObject::value gives an
    // undefined value, which JsonList::read then receives.
    i.rawMaterials = JsonList::read<RawMaterials>(json.value(QStringLiteral("raw_materials")));
    i.finishGoods = JsonList::read<FinishGoods>(json.value(QStringLiteral("finish_goods")));
    i.created = Created::fromJson(Json::object(json, "created"));
    i.updated = Updated::fromJson(Json::object(json, "updated"));
    return i;
}

QJsonObject Ingredient::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("number"), number},
            {QStringLiteral("is_recalculate"), isRecalculate},
            {QStringLiteral("raw_materials"), JsonList::write(rawMaterials)},
            {QStringLiteral("finish_goods"), JsonList::write(finishGoods)},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

// Leaves out the formula's id, is_recalculate, created and updated. The lines still carry their
// own id key, which is an empty text for a line that was never given one.
QJsonObject IngredientItems::toJson() const
{
    return {{QStringLiteral("number"), number},
            {QStringLiteral("raw_materials"), JsonList::write(rawMaterials)},
            {QStringLiteral("finish_goods"), JsonList::write(finishGoods)}};
}
