#include "records/user/address.h"

#include "core/json.h"

namespace account {

Province Province::fromJson(const QJsonObject &json)
{
    return Province{Json::integer(json, "id"), Json::text(json, "name")};
}

QJsonObject Province::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

City City::fromJson(const QJsonObject &json)
{
    return City{Json::integer(json, "id"), Json::text(json, "type"), Json::text(json, "name")};
}

QJsonObject City::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("name"), name}};
}

Subdistrict Subdistrict::fromJson(const QJsonObject &json)
{
    return Subdistrict{Json::integer(json, "id"), Json::text(json, "name")};
}

QJsonObject Subdistrict::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

Category Category::fromJson(const QJsonObject &json)
{
    return Category{Json::text(json, "id"), Json::text(json, "name")};
}

QJsonObject Category::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

Address Address::fromJson(const QJsonObject &json)
{
    Address a;
    a.id = Json::text(json, "id");
    a.type = Json::text(json, "type");
    a.name = Json::text(json, "name");
    a.postalCode = Json::text(json, "postal_code");
    a.senderName = Json::text(json, "sender_name");
    a.contactPerson = Json::text(json, "contact_person");
    a.mobilePhone = Json::text(json, "mobile_phone");
    a.completeAddress = Json::text(json, "complete_address");
    a.recipientName = Json::text(json, "recipient_name");
    a.isPrimary = Json::boolean(json, "is_primary");
    a.latitude = Json::number(json, "latitude");
    a.longitude = Json::number(json, "longitude");
    a.subdistrict = Subdistrict::fromJson(Json::object(json, "subdistrict"));
    a.city = City::fromJson(Json::object(json, "city"));
    a.category = Category::fromJson(Json::object(json, "category"));
    a.business = Category::fromJson(Json::object(json, "business"));
    a.province = Province::fromJson(Json::object(json, "province"));
    a.country = Country::fromJson(Json::object(json, "country"));
    a.created = Created::fromJson(Json::object(json, "created"));
    a.updated = Updated::fromJson(Json::object(json, "updated"));
    return a;
}

QJsonObject Address::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("type"), type},
            {QStringLiteral("name"), name},
            {QStringLiteral("postal_code"), postalCode},
            {QStringLiteral("sender_name"), senderName},
            {QStringLiteral("contact_person"), contactPerson},
            {QStringLiteral("mobile_phone"), mobilePhone},
            {QStringLiteral("complete_address"), completeAddress},
            {QStringLiteral("recipient_name"), recipientName},
            {QStringLiteral("is_primary"), isPrimary},
            {QStringLiteral("latitude"), latitude},
            {QStringLiteral("longitude"), longitude},
            {QStringLiteral("subdistrict"), subdistrict.toJson()},
            {QStringLiteral("city"), city.toJson()},
            {QStringLiteral("category"), category.toJson()},
            {QStringLiteral("business"), business.toJson()},
            {QStringLiteral("province"), province.toJson()},
            {QStringLiteral("country"), country.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

} // namespace account
