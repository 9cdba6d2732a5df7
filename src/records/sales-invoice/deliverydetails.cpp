#include "core/json.h"
#include "core/jsonlist.h"
#include "records/sales-invoice/deliverydetails.h"

namespace {
QLatin1String k(const char *key)
{
    return QLatin1String(key);
}
std::optional<QString> opt(const QJsonObject &o, const char *key)
{
    return Json::optText(o, k(key));
}
QString str(const QJsonObject &o, const char *key)
{
    return Json::text(o, k(key));
}
std::optional<QJsonObject> optObject(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(k(key));
    return v.isObject() ? std::optional<QJsonObject>(v.toObject()) : std::nullopt;
}
QJsonValue orNull(const std::optional<QJsonObject> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
} // namespace

Driver Driver::fromJson(const QJsonObject &json)
{
    return Driver{opt(json, "id"), opt(json, "name"), opt(json, "phone"), opt(json, "photo"), opt(json, "vehicle_number")};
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
    return Shipper{opt(json, "name"), opt(json, "mobile_phone")};
}

QJsonObject Shipper::toJson() const
{
    return {{QStringLiteral("name"), Json::orNull(name)}, {QStringLiteral("mobile_phone"), Json::orNull(mobilePhone)}};
}

Waybill Waybill::fromJson(const QJsonObject &json)
{
    Waybill w;
    w.id = opt(json, "id");
    w.number = opt(json, "number");
    w.driver = Driver::fromJson(JsonList::obj(json, QStringLiteral("driver")));
    w.status = opt(json, "status");
    w.liveTrackingUrl = opt(json, "live_tracking_url");
    w.receiverName = opt(json, "receiver_name");
    w.date = opt(json, "date");
    w.time = opt(json, "time");
    w.shipper = Shipper::fromJson(JsonList::obj(json, QStringLiteral("shipper")));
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
    return WaybillManifest{opt(json, "id"), opt(json, "name"), opt(json, "description"), opt(json, "date"),
                           opt(json, "time")};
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
    return DeliveryService{opt(json, "id"), optObject(json, "etd"), optObject(json, "service"),
                           Json::optNumber(json, QStringLiteral("cost"))};
}

QJsonObject DeliveryService::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("etd"), orNull(etd)},
            {QStringLiteral("service"), orNull(service)},
            {QStringLiteral("cost"), Json::orNull(cost)}};
}

ShippingAddress ShippingAddress::fromJson(const QJsonObject &json)
{
    return ShippingAddress{JsonList::obj(json, QStringLiteral("origin")), JsonList::obj(json, QStringLiteral("destination"))};
}

QJsonObject ShippingAddress::toJson() const
{
    return {{QStringLiteral("origin"), origin}, {QStringLiteral("destination"), destination}};
}

Method Method::fromJson(const QJsonObject &json)
{
    return Method{opt(json, "account_holder_name"), opt(json, "account_number"), opt(json, "code"),
                  Json::optNumber(json, QStringLiteral("id")), opt(json, "name")};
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
    return PaymentMethod{JsonList::obj(json, QStringLiteral("type")), JsonList::obj(json, QStringLiteral("bank_account")),
                         Method::fromJson(JsonList::obj(json, QStringLiteral("method")))};
}

QJsonObject PaymentMethod::toJson() const
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("bank_account"), bankAccount}, {QStringLiteral("method"), method.toJson()}};
}

DownPayment DownPayment::fromJson(const QJsonObject &json)
{
    return DownPayment{str(json, "status"), Json::number(json, QStringLiteral("amount"))};
}

QJsonObject DownPayment::toJson() const
{
    return {{QStringLiteral("status"), status}, {QStringLiteral("amount"), amount}};
}

BillingAddress BillingAddress::fromJson(const QJsonObject &json)
{
    BillingAddress b;
    b.name = str(json, "name");
    b.email = str(json, "email");
    b.completeAddress = str(json, "complete_address");
    b.district = str(json, "district");
    b.city = str(json, "city");
    b.state = str(json, "state");
    b.countryCode = str(json, "country_code");
    b.countryName = str(json, "country_name");
    b.postalCode = str(json, "postal_code");
    b.contactPerson = str(json, "contact_person");
    b.mobilePhone = str(json, "mobile_phone");
    b.latitude = Json::number(json, QStringLiteral("latitude"));
    b.longitude = Json::number(json, QStringLiteral("longitude"));
    return b;
}

QJsonObject BillingAddress::toJson() const
{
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
