/*
 * Converts an order and the records nested in it from JSON to plain values and back.
 * Order::fromJson passes each sub-object to the nested type's own fromJson, and Order::toJson
 * gathers the matching toJson results under the same keys, so a key that is added or renamed must
 * change on both sides. Nothing is shared between calls and nothing here checks, totals or
 * corrects a value. Fields held as std::optional go out as null when empty, except the two
 * bookkeeping flags of Order, which go out as true.
 */
#include "core/json.h"
#include "records/sales-invoice/order.h"

// The values are matched to the members by position, so their order must follow the declaration in
// the struct. Two swapped strings, such as code and name, would still compile and fill the wrong
// fields.
Catalog Catalog::fromJson(const QJsonObject &json)
{
    return Catalog{Json::text(json, "id"), Json::text(json, "code"), Json::text(json, "name"),
                   JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")))};
}

// The attachment list holds optional entries, so it needs the nullable writer as the counterpart
// of readNullable above; an entry may be empty without being dropped from the list's type.
QJsonObject Catalog::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name}, {QStringLiteral("attachments"), JsonList::writeNullable(attachments)}};
}

// Also filled by position: unit and catalog are built from their own sub-objects, and unit_price
// must stay last, as in the struct.
Item Item::fromJson(const QJsonObject &json)
{
    return Item{Json::text(json, "id"),
                Json::text(json, "code"),
                Json::text(json, "name"),
                Unit::fromJson(Json::object(json, "unit")),
                Catalog::fromJson(Json::object(json, "catalog")),
                Json::number(json, QStringLiteral("unit_price"))};
}

// Unit and catalog are written as objects even when the received product had neither, because Item
// holds them by value and has no state for "not there".
QJsonObject Item::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("catalog"), catalog.toJson()},
            {QStringLiteral("unit_price"), unitPrice}};
}

// Starts from a default LineItems and assigns by name, so the order of these statements doesn't
// matter, unlike the positional readers around it.
LineItems LineItems::fromJson(const QJsonObject &json)
{
    LineItems l;
    l.parentLineNumber = Json::optNumber(json, QStringLiteral("parent_line_number"));
    l.lineNumber = Json::optNumber(json, QStringLiteral("line_number"));
    l.id = Json::text(json, "id");
    // The product carries a unit and a unit_price of its own beside those of the line. Both pairs
    // are read separately and neither is derived from the other, so changing one leaves the other
    // as it was.
    l.product = Item::fromJson(Json::object(json, "product"));
    l.quantity = Json::number(json, QStringLiteral("quantity"));
    l.unitPrice = Json::number(json, QStringLiteral("unit_price"));
    l.status = Json::text(json, "status");
    l.isTakeAway = Json::boolean(json, QStringLiteral("is_take_away"));
    l.isReward = Json::boolean(json, QStringLiteral("is_reward"));
    l.description = Json::text(json, "description");
    // The line's unit is optional, while the product's unit is a plain value; code that uses the
    // line's unit has to test it first.
    l.unit = JsonList::readOptional<Unit>(json, "unit");
    l.discount = Discount::fromJson(Json::object(json, "discount"));
    l.taxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("taxes")));
    // Only a real array sets packages. With "packages": [] the field holds an empty list and is
    // written back as [], while a missing key, null or any other type leaves it empty and is
    // written back as null.
    if (json.value(QStringLiteral("packages")).isArray())
        l.packages = JsonList::read<PackagesModel>(json.value(QStringLiteral("packages")));
    return l;
}

// The inverse of fromJson, with the same fourteen keys. Both branches of the unit and packages
// conditionals are wrapped in QJsonValue, since the two sides need one common type; packages is
// dereferenced only in the branch where it is set.
QJsonObject LineItems::toJson() const
{
    return {{QStringLiteral("parent_line_number"), Json::orNull(parentLineNumber)},
            {QStringLiteral("line_number"), Json::orNull(lineNumber)},
            {QStringLiteral("id"), id},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("status"), status},
            {QStringLiteral("is_take_away"), isTakeAway},
            {QStringLiteral("is_reward"), isReward},
            {QStringLiteral("description"), description},
            {QStringLiteral("unit"), unit ? QJsonValue(unit->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("discount"), discount.toJson()},
            {QStringLiteral("taxes"), JsonList::write(taxes)},
            {QStringLiteral("packages"), packages ? QJsonValue(JsonList::write(*packages)) : QJsonValue(QJsonValue::Null)}};
}

// Filled by position, so seat_count, top and left must keep this order; all three are optional
// numbers and a swap would go unnoticed by the compiler.
DineInTables DineInTables::fromJson(const QJsonObject &json)
{
    return DineInTables{Json::text(json, "id"),
                        Json::text(json, "name"),
                        Json::text(json, "code"),
                        Json::optNumber(json, QStringLiteral("seat_count")),
                        Json::optNumber(json, QStringLiteral("top")),
                        Json::optNumber(json, QStringLiteral("left"))};
}

QJsonObject DineInTables::toJson() const
{
    // An empty seat count or position goes out as null and not as 0, so a table at top 0 stays
    // distinct from one with no position.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("seat_count"), Json::orNull(seatCount)},
            {QStringLiteral("top"), Json::orNull(top)},
            {QStringLiteral("left"), Json::orNull(left)}};
}

// Start and end are kept as the text received; they are neither parsed nor compared, so an end
// before the start passes through.
DineInTime DineInTime::fromJson(const QJsonObject &json)
{
    return DineInTime{Json::text(json, "start"), Json::text(json, "end")};
}

QJsonObject DineInTime::toJson() const
{
    return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
}

// Six strings in a row filled by position: a new member must be put at the same place here and in
// the struct.
UserData UserData::fromJson(const QJsonObject &json)
{
    return UserData{Json::text(json, "id"),    Json::text(json, "slug"), Json::text(json, "slug_alias"),
                    Json::text(json, "email"), Json::text(json, "name"), Json::text(json, "mobile_phone")};
}

QJsonObject UserData::toJson() const
{
    return {{QStringLiteral("id"), id},       {QStringLiteral("slug"), slug}, {QStringLiteral("slug_alias"), slugAlias},
            {QStringLiteral("email"), email}, {QStringLiteral("name"), name}, {QStringLiteral("mobile_phone"), mobilePhone}};
}

// Every field is assigned by name, so a new one can go anywhere, but it also needs its line in
// toJson or it is lost on the next write.
Order Order::fromJson(const QJsonObject &json)
{
    Order o;
    o.id = Json::text(json, "id");
    // These two flags stay optional so that a missing flag can be told from an explicit false.
    // Reading them with a plain false default would make isSynced() and isEdited() return false
    // for a copy that never carried them.
    o.synced = Json::optStrictBool(json, "synced");
    o.isEdit = Json::optStrictBool(json, "isEdit");
    o.errorMessage = Json::text(json, "error_message");
    o.number = Json::text(json, "number");
    o.date = Json::text(json, "date");
    o.time = Json::text(json, "time");
    o.type = Json::text(json, "type");
    o.status = Json::text(json, "status");
    o.seatCount = Json::number(json, QStringLiteral("seat_count"));
    o.customer = Contact::fromJson(Json::object(json, "customer"));
    o.dineInTableCode = Json::text(json, "dine_in_table_code");
    o.dineInTables = JsonList::read<DineInTables>(json.value(QStringLiteral("dine_in_tables")));
    o.dineInTime = DineInTime::fromJson(Json::object(json, "dine_in_time"));
    o.description = Json::text(json, "description");
    o.orderType = Json::text(json, "order_type");
    o.seller = UserData::fromJson(Json::object(json, "seller"));
    o.buyer = UserData::fromJson(Json::object(json, "buyer"));
    o.billingAddress = BillingAddress::fromJson(Json::object(json, "billing_address"));
    o.downPayment = DownPayment::fromJson(Json::object(json, "down_payment"));
    o.lineItems = JsonList::read<LineItems>(json.value(QStringLiteral("line_items")));
    o.usedPromos = JsonList::read<UsedPromo>(json.value(QStringLiteral("used_promos")));
    o.totalLength = Json::number(json, QStringLiteral("total_length"));
    o.totalWidth = Json::number(json, QStringLiteral("total_width"));
    // The key's spelling is part of the format and is repeated in toJson. Changing it on one side
    // only would lose the height on a round trip.
    o.totalHeight = Json::number(json, QStringLiteral("total_heigth"));
    o.totalWeight = Json::number(json, QStringLiteral("total_weight"));
    o.totalAmount = Json::number(json, QStringLiteral("total_amount"));
    o.paymentMethod = PaymentMethod::fromJson(Json::object(json, "payment_method"));
    o.subtotal = Json::number(json, QStringLiteral("subtotal"));
    o.shippingAddress = ShippingAddress::fromJson(Json::object(json, "shipping_address"));
    o.deliveryService = DeliveryService::fromJson(Json::object(json, "delivery_service"));
    o.proofOfPaymentUrl = Json::text(json, "proof_of_payment_url");
    o.waybill = Waybill::fromJson(Json::object(json, "waybill"));
    o.waybillManifests = JsonList::read<WaybillManifest>(json.value(QStringLiteral("waybill_manifests")));
    o.others = JsonList::read<OtherOrders>(json.value(QStringLiteral("others")));
    o.created = Created::fromJson(Json::object(json, "created"));
    o.updated = Updated::fromJson(Json::object(json, "updated"));
    // Kept as a raw object, so members this program doesn't know survive and are written back
    // unchanged.
    o.department = Json::object(json, "department");
    o.expiredTime = Json::optText(json, QStringLiteral("expired_time"));
    return o;
}

// Writes every key that fromJson reads, whether or not the value was received; QJsonObject sorts
// its keys, so the order of the entries has no effect.
QJsonObject Order::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("synced"), isSynced()},
            {QStringLiteral("isEdit"), isEdited()},
            {QStringLiteral("error_message"), errorMessage},
            {QStringLiteral("number"), number},
            {QStringLiteral("date"), date},
            {QStringLiteral("time"), time},
            {QStringLiteral("type"), type},
            {QStringLiteral("status"), status},
            {QStringLiteral("seat_count"), seatCount},
            {QStringLiteral("customer"), customer.toJson()},
            {QStringLiteral("dine_in_table_code"), dineInTableCode},
            {QStringLiteral("dine_in_tables"), JsonList::write(dineInTables)},
            {QStringLiteral("dine_in_time"), dineInTime.toJson()},
            {QStringLiteral("description"), description},
            {QStringLiteral("order_type"), orderType},
            {QStringLiteral("expired_time"), Json::orNull(expiredTime)},
            {QStringLiteral("seller"), seller.toJson()},
            {QStringLiteral("buyer"), buyer.toJson()},
            {QStringLiteral("billing_address"), billingAddress.toJson()},
            {QStringLiteral("down_payment"), downPayment.toJson()},
            {QStringLiteral("line_items"), JsonList::write(lineItems)},
            {QStringLiteral("used_promos"), JsonList::write(usedPromos)},
            {QStringLiteral("total_length"), totalLength},
            {QStringLiteral("total_width"), totalWidth},
            {QStringLiteral("total_heigth"), totalHeight},
            {QStringLiteral("total_weight"), totalWeight},
            {QStringLiteral("total_amount"), totalAmount},
            {QStringLiteral("payment_method"), paymentMethod.toJson()},
            {QStringLiteral("subtotal"), subtotal},
            {QStringLiteral("shipping_address"), shippingAddress.toJson()},
            {QStringLiteral("delivery_service"), deliveryService.toJson()},
            {QStringLiteral("proof_of_payment_url"), proofOfPaymentUrl},
            {QStringLiteral("waybill"), waybill.toJson()},
            {QStringLiteral("waybill_manifests"), JsonList::write(waybillManifests)},
            {QStringLiteral("others"), JsonList::write(others)},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("department"), department}};
}
