/*
 * Converts cart lines, their products and the promotions applied to an order between JSON and
 * records. Reading goes top down, each record handing its nested objects to their own fromJson,
 * and writing mirrors it through toJson. Optional members without a value are written as null, so
 * their keys stay in the output. usedPromosBody builds on UsedPromo::toJson and then replaces one
 * nested value for the uploads.
 */
#include "core/json.h"
#include "records/order/orderitems.h"
#include "records/reference/currency.h"

ProductItems ProductItems::fromJson(const QJsonObject &json)
{
    ProductItems p;
    p.id = Json::text(json, QStringLiteral("id"));
    p.name = Json::text(json, QStringLiteral("name"));
    p.catalog = CatalogModel::fromJson(Json::object(json, "catalog"));
    p.variants = Json::array(json, QStringLiteral("variants"));
    p.productCategory = ProductCategory::fromJson(Json::object(json, "product_category"));
    // The list holds optional entries, so an entry without a value can keep its position;
    // writeNullable is the matching writer.
    p.attachments = JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")));
    return p;
}

QJsonObject ProductItems::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("catalog"), catalog.toJson()},
            {QStringLiteral("variants"), variants},
            {QStringLiteral("product_category"), productCategory.toJson()},
            {QStringLiteral("attachments"), JsonList::writeNullable(attachments)}};
}

// Product, unit and unit price are optional in the record, yet a line read here holds all three,
// because each is assigned a plain value. A missing unit price therefore becomes 0 and is written
// as 0; null goes out only for a line on which code has cleared or never set the price.
OrderItems OrderItems::fromJson(const QJsonObject &json)
{
    OrderItems l;
    l.parentLineNumber = Json::optInteger(json, QStringLiteral("parent_line_number"));
    l.lineNumber = Json::optInteger(json, QStringLiteral("line_number"));
    l.product = ProductItems::fromJson(Json::object(json, "product"));
    l.quantity = Json::number(json, QStringLiteral("quantity"));
    l.unit = Unit::fromJson(Json::object(json, "unit"));
    l.unitPrice = Json::number(json, QStringLiteral("unit_price"));
    l.discount = Discount::fromJson(Json::object(json, "discount"));
    l.taxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("taxes")));
    l.description = Json::text(json, QStringLiteral("description"));
    l.note = Json::text(json, QStringLiteral("note"));
    l.parentProductId = Json::text(json, QStringLiteral("parent_product_id"));
    l.status = Json::optText(json, QStringLiteral("status"));
    l.id = Json::optText(json, QStringLiteral("id"));
    l.isTakeAway = Json::optStrictBool(json, "is_take_away");
    l.variants = Json::array(json, QStringLiteral("variants"));
    // These two keys are in camel case, unlike the rest of the line, and toJson must spell them
    // the same way for the values to survive a round trip.
    l.isReward = Json::boolean(json, QStringLiteral("isReward"));
    l.promoName = Json::text(json, QStringLiteral("promoName"));
    return l;
}

QJsonObject OrderItems::toJson() const
{
    return {{QStringLiteral("parent_line_number"), Json::orNull(parentLineNumber)},
            {QStringLiteral("line_number"), Json::orNull(lineNumber)},
            {QStringLiteral("product"), product ? QJsonValue(product->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("unit"), unit ? QJsonValue(unit->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("unit_price"), Json::orNull(unitPrice)},
            {QStringLiteral("discount"), discount.toJson()},
            {QStringLiteral("taxes"), JsonList::write(taxes)},
            {QStringLiteral("description"), description},
            {QStringLiteral("note"), note},
            {QStringLiteral("parent_product_id"), parentProductId},
            {QStringLiteral("status"), Json::orNull(status)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("is_take_away"), Json::orNull(isTakeAway)},
            {QStringLiteral("variants"), variants},
            {QStringLiteral("isReward"), isReward},
            {QStringLiteral("promoName"), promoName}};
}

// The values are matched to the members by position, so their order must follow the declaration:
// id, parent line number, promotion.
UsedPromo UsedPromo::fromJson(const QJsonObject &json)
{
    return UsedPromo{Json::optText(json, QStringLiteral("id")), Json::optInteger(json, QStringLiteral("parent_line_number")),
                     ProductDiscount::fromJson(Json::object(json, "promo"))};
}

QJsonObject UsedPromo::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("parent_line_number"), Json::orNull(parentLineNumber)},
            {QStringLiteral("promo"), promo.toJson()}};
}

// Keeps the order of the promotions and any duplicates; an empty list gives an empty array.
QJsonArray usedPromosBody(const QList<UsedPromo> &promos)
{
    QJsonArray out;
    for (const UsedPromo &used : promos) {
        QJsonObject o = used.toJson();
        // toObject returns a copy, so the change below does not reach the outer object until the
        // copy is inserted again under "promo".
        QJsonObject promo = o.value(QStringLiteral("promo")).toObject();
        // Insert replaces the value that toJson wrote under "currency". The new one is made from
        // the record itself, not from the JSON just built.
        promo.insert(QStringLiteral("currency"), Currency::fromJson(used.promo.currency).toJson());
        o.insert(QStringLiteral("promo"), promo);
        out.append(o);
    }
    return out;
}
