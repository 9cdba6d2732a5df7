/*
 * Converts the delivery, payment and address parts of a sales invoice between JSON and structs.
 * Larger parts delegate to smaller ones: Waybill to Driver and Shipper, PaymentMethod to Method.
 * Most fields are optional and go out through Json::orNull, so an unset one keeps its key with a
 * null value. DownPayment and BillingAddress use plain values instead, and a few objects are
 * carried through unparsed.
 */
#include "core/json.h"
#include "records/sales-invoice/deliverydetails.h"

Driver Driver::fromJson(const QJsonObject &json)
{
    // Five optional texts matched to the members by position, so a new member needs its value at
    // the same place in this list.
    return Driver{Json::optText(json, "id"), Json::optText(json, "name"), Json::optText(json, "phone"), Json::optText(json, "photo"), Json::optText(json, "vehicle_number")};
}

QJsonObject Driver::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("phone"), Json::orNull(phone)},
            {QStringLiteral("photo"), Json::orNull(photo)},
            {QStringLiteral("vehicle_number"), Json::orNull(vehicleNumber)}};
}

Shipper Shipper::fromJson(const QJsonObject &json)
{
    return Shipper{Json::optText(json, "name"), Json::optText(json, "mobile_phone")};
}

QJsonObject Shipper::toJson() const
{
    return {{QStringLiteral("name"), Json::orNull(name)}, {QStringLiteral("mobile_phone"), Json::orNull(mobilePhone)}};
}

Waybill Waybill::fromJson(const QJsonObject &json)
{
    // Filled by member name, so these lines may be reordered freely, unlike the positional returns
    // elsewhere in these conversions.
    Waybill w;
    w.id = Json::optText(json, "id");
    w.number = Json::optText(json, "number");
    // The driver is a plain member, not an optional one, so a Waybill has a Driver even if none of
    // its fields is set.
    w.driver = Driver::fromJson(Json::object(json, QStringLiteral("driver")));
    w.status = Json::optText(json, "status");
    w.liveTrackingUrl = Json::optText(json, "live_tracking_url");
    w.receiverName = Json::optText(json, "receiver_name");
    w.date = Json::optText(json, "date");
    w.time = Json::optText(json, "time");
    w.shipper = Shipper::fromJson(Json::object(json, QStringLiteral("shipper")));
    return w;
}

QJsonObject Waybill::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("number"), Json::orNull(number)},
            {QStringLiteral("driver"), driver.toJson()},
            {QStringLiteral("status"), Json::orNull(status)},
            {QStringLiteral("live_tracking_url"), Json::orNull(liveTrackingUrl)},
            {QStringLiteral("receiver_name"), Json::orNull(receiverName)},
            {QStringLiteral("date"), Json::orNull(date)},
            {QStringLiteral("time"), Json::orNull(time)},
            {QStringLiteral("shipper"), shipper.toJson()}};
}

WaybillManifest WaybillManifest::fromJson(const QJsonObject &json)
{
    // All five are optional texts, so mixing up date and time here would compile and go unnoticed.
    return WaybillManifest{Json::optText(json, "id"), Json::optText(json, "name"), Json::optText(json, "description"), Json::optText(json, "date"),
                           Json::optText(json, "time")};
}

QJsonObject WaybillManifest::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("date"), Json::orNull(date)},
            {QStringLiteral("time"), Json::orNull(time)}};
}

DeliveryService DeliveryService::fromJson(const QJsonObject &json)
{
    // The etd and service objects are kept whole, without a struct of their own, so keys inside
    // them that this code doesn't know survive a round trip.
    return DeliveryService{Json::optText(json, "id"), Json::optObject(json, "etd"), Json::optObject(json, "service"),
                           Json::optNumber(json, QStringLiteral("cost"))};
}

QJsonObject DeliveryService::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("etd"), Json::orNull(etd)},
            {QStringLiteral("service"), Json::orNull(service)},
            {QStringLiteral("cost"), Json::orNull(cost)}};
}

ShippingAddress ShippingAddress::fromJson(const QJsonObject &json)
{
    // Both addresses stay raw JSON objects and are written back as they are. Unlike etd and
    // service above they aren't optional, so an empty address goes out as {}, not as null.
    return ShippingAddress{Json::object(json, QStringLiteral("origin")), Json::object(json, QStringLiteral("destination"))};
}

QJsonObject ShippingAddress::toJson() const
{
    return {{QStringLiteral("origin"), origin}, {QStringLiteral("destination"), destination}};
}

Method Method::fromJson(const QJsonObject &json)
{
    // The id is read as an optional number here, whereas Driver, Waybill and DeliveryService read
    // theirs as text. The values follow the member order, with the id fourth.
    return Method{Json::optText(json, "account_holder_name"), Json::optText(json, "account_number"), Json::optText(json, "code"),
                  Json::optNumber(json, QStringLiteral("id")), Json::optText(json, "name")};
}

QJsonObject Method::toJson() const
{
    return {{QStringLiteral("account_holder_name"), Json::orNull(accountHolderName)},
            {QStringLiteral("account_number"), Json::orNull(accountNumber)},
            {QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)}};
}

PaymentMethod PaymentMethod::fromJson(const QJsonObject &json)
{
    // Only method is parsed; type and bank_account are carried through whole. A key inside method
    // other than the five that Method reads is therefore dropped on writing, while extra keys in
    // the other two are kept.
    return PaymentMethod{Json::object(json, QStringLiteral("type")), Json::object(json, QStringLiteral("bank_account")),
                         Method::fromJson(Json::object(json, QStringLiteral("method")))};
}

QJsonObject PaymentMethod::toJson() const
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("bank_account"), bankAccount}, {QStringLiteral("method"), method.toJson()}};
}

DownPayment DownPayment::fromJson(const QJsonObject &json)
{
    // Status and amount are read as plain values, so this struct has no unset state of its own and
    // toJson writes both without a null step.
    return DownPayment{Json::text(json, "status"), Json::number(json, QStringLiteral("amount"))};
}

QJsonObject DownPayment::toJson() const
{
    return {{QStringLiteral("status"), status}, {QStringLiteral("amount"), amount}};
}

BillingAddress BillingAddress::fromJson(const QJsonObject &json)
{
    BillingAddress b;
    b.name = Json::text(json, "name");
    b.email = Json::text(json, "email");
    b.completeAddress = Json::text(json, "complete_address");
    b.district = Json::text(json, "district");
    b.city = Json::text(json, "city");
    b.state = Json::text(json, "state");
    b.countryCode = Json::text(json, "country_code");
    b.countryName = Json::text(json, "country_name");
    b.postalCode = Json::text(json, "postal_code");
    b.contactPerson = Json::text(json, "contact_person");
    b.mobilePhone = Json::text(json, "mobile_phone");
    // The coordinates are plain numbers and are written without Json::orNull, so a missing
    // coordinate isn't marked as such. A latitude of 0 can't be told from one that was defaulted
    // to 0.
    b.latitude = Json::number(json, QStringLiteral("latitude"));
    b.longitude = Json::number(json, QStringLiteral("longitude"));
    return b;
}

QJsonObject BillingAddress::toJson() const
{
    // These keys must stay the same as those in fromJson; a key renamed on one side only would
    // lose that field on the next read.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("email"), email},
            {QStringLiteral("complete_address"), completeAddress},
            {QStringLiteral("district"), district},
            {QStringLiteral("city"), city},
            {QStringLiteral("state"), state},
            {QStringLiteral("country_code"), countryCode},
            {QStringLiteral("country_name"), countryName},
            {QStringLiteral("postal_code"), postalCode},
            {QStringLiteral("contact_person"), contactPerson},
            {QStringLiteral("mobile_phone"), mobilePhone},
            {QStringLiteral("latitude"), latitude},
            {QStringLiteral("longitude"), longitude}};
}
