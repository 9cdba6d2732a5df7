#include "core/json.h"
#include "records/sales-invoice/order.h"

namespace {
QLatin1String k(const char *key)
{
    return QLatin1String(key);
}
QString str(const QJsonObject &o, const char *key)
{
    return Json::text(o, k(key));
}
QJsonObject sub(const QJsonObject &o, const char *key)
{
    return JsonList::obj(o, k(key));
}
std::optional<bool> optFlag(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(k(key));
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}
} // namespace

Catalog Catalog::fromJson(const QJsonObject &json)
{
    return Catalog{str(json, "id"), str(json, "code"), str(json, "name"),
                   JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")))};
}

QJsonObject Catalog::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name}, {QStringLiteral("attachments"), JsonList::writeNullable(attachments)}};
}

Item Item::fromJson(const QJsonObject &json)
{
    return Item{str(json, "id"),
                str(json, "code"),
                str(json, "name"),
                Unit::fromJson(sub(json, "unit")),
                Catalog::fromJson(sub(json, "catalog")),
                Json::number(json, QStringLiteral("unit_price"))};
}

QJsonObject Item::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("catalog"), catalog.toJson()},
            {QStringLiteral("unit_price"), unitPrice}};
}

LineItems LineItems::fromJson(const QJsonObject &json)
{
    LineItems l;
    l.parentLineNumber = Json::optNumber(json, QStringLiteral("parent_line_number"));
    l.lineNumber = Json::optNumber(json, QStringLiteral("line_number"));
    l.id = str(json, "id");
    l.product = Item::fromJson(sub(json, "product"));
    l.quantity = Json::number(json, QStringLiteral("quantity"));
    l.unitPrice = Json::number(json, QStringLiteral("unit_price"));
    l.status = str(json, "status");
    l.isTakeAway = Json::boolean(json, QStringLiteral("is_take_away"));
    l.isReward = Json::boolean(json, QStringLiteral("is_reward"));
    l.description = str(json, "description");
    if (JsonList::hasObject(json, QStringLiteral("unit")))
        l.unit = Unit::fromJson(sub(json, "unit"));
    l.discount = Discount::fromJson(sub(json, "discount"));
    l.taxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("taxes")));
    if (json.value(QStringLiteral("packages")).isArray())
        l.packages = JsonList::read<PackagesModel>(json.value(QStringLiteral("packages")));
    return l;
}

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

DineInTables DineInTables::fromJson(const QJsonObject &json)
{
    return DineInTables{str(json, "id"),
                        str(json, "name"),
                        str(json, "code"),
                        Json::optNumber(json, QStringLiteral("seat_count")),
                        Json::optNumber(json, QStringLiteral("top")),
                        Json::optNumber(json, QStringLiteral("left"))};
}

QJsonObject DineInTables::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("seat_count"), Json::orNull(seatCount)},
            {QStringLiteral("top"), Json::orNull(top)},
            {QStringLiteral("left"), Json::orNull(left)}};
}

DineInTime DineInTime::fromJson(const QJsonObject &json)
{
    return DineInTime{str(json, "start"), str(json, "end")};
}

QJsonObject DineInTime::toJson() const
{
    return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
}

UserData UserData::fromJson(const QJsonObject &json)
{
    return UserData{str(json, "id"),    str(json, "slug"), str(json, "slug_alias"),
                    str(json, "email"), str(json, "name"), str(json, "mobile_phone")};
}

QJsonObject UserData::toJson() const
{
    return {{QStringLiteral("id"), id},       {QStringLiteral("slug"), slug}, {QStringLiteral("slug_alias"), slugAlias},
            {QStringLiteral("email"), email}, {QStringLiteral("name"), name}, {QStringLiteral("mobile_phone"), mobilePhone}};
}

Order Order::fromJson(const QJsonObject &json)
{
    Order o;
    o.id = str(json, "id");
    o.synced = optFlag(json, "synced");
    o.isEdit = optFlag(json, "isEdit");
    o.errorMessage = str(json, "error_message");
    o.number = str(json, "number");
    o.date = str(json, "date");
    o.time = str(json, "time");
    o.type = str(json, "type");
    o.status = str(json, "status");
    o.seatCount = Json::number(json, QStringLiteral("seat_count"));
    o.customer = Contact::fromJson(sub(json, "customer"));
    o.dineInTableCode = str(json, "dine_in_table_code");
    o.dineInTables = JsonList::read<DineInTables>(json.value(QStringLiteral("dine_in_tables")));
    o.dineInTime = DineInTime::fromJson(sub(json, "dine_in_time"));
    o.description = str(json, "description");
    o.orderType = str(json, "order_type");
    o.seller = UserData::fromJson(sub(json, "seller"));
    o.buyer = UserData::fromJson(sub(json, "buyer"));
    o.billingAddress = BillingAddress::fromJson(sub(json, "billing_address"));
    o.downPayment = DownPayment::fromJson(sub(json, "down_payment"));
    o.lineItems = JsonList::read<LineItems>(json.value(QStringLiteral("line_items")));
    o.usedPromos = JsonList::read<UsedPromo>(json.value(QStringLiteral("used_promos")));
    o.totalLength = Json::number(json, QStringLiteral("total_length"));
    o.totalWidth = Json::number(json, QStringLiteral("total_width"));
    o.totalHeight = Json::number(json, QStringLiteral("total_heigth"));
    o.totalWeight = Json::number(json, QStringLiteral("total_weight"));
    o.totalAmount = Json::number(json, QStringLiteral("total_amount"));
    o.paymentMethod = PaymentMethod::fromJson(sub(json, "payment_method"));
    o.subtotal = Json::number(json, QStringLiteral("subtotal"));
    o.shippingAddress = ShippingAddress::fromJson(sub(json, "shipping_address"));
    o.deliveryService = DeliveryService::fromJson(sub(json, "delivery_service"));
    o.proofOfPaymentUrl = str(json, "proof_of_payment_url");
    o.waybill = Waybill::fromJson(sub(json, "waybill"));
    o.waybillManifests = JsonList::read<WaybillManifest>(json.value(QStringLiteral("waybill_manifests")));
    o.others = JsonList::read<OtherOrders>(json.value(QStringLiteral("others")));
    o.created = Created::fromJson(sub(json, "created"));
    o.updated = Updated::fromJson(sub(json, "updated"));
    o.department = sub(json, "department");
    o.expiredTime = Json::optText(json, QStringLiteral("expired_time"));
    return o;
}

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
