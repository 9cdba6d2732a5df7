/*
 * Converts couriers and their delivery services between JSON objects and value structs.
 * GlobalCourier is the outermost record: its reader and writer hand the nested objects to Courier,
 * Etd and the shared Country, Created and Updated types. Reader and writer name the same keys, so
 * a key changed on one side must change on the other.
 */
#include "records/user/courier.h"

#include "core/json.h"

namespace account {

namespace {
// The spelling belongs to the wire format: with a corrected key the flag would read as false and
// go out under a name the other side does not use.
const QString kCostEstimationKey = QStringLiteral("is_delivery_cost_estimation_avalaible");
const QString kTrackingKey = QStringLiteral("is_delivery_tracking_avalaible");
} // namespace

Etd Etd::fromJson(const QJsonObject &json)
{
    return Etd{Json::integer(json, "min"), Json::integer(json, "max")};
}

QJsonObject Etd::toJson() const
{
    return {{QStringLiteral("min"), min}, {QStringLiteral("max"), max}};
}

Courier Courier::fromJson(const QJsonObject &json)
{
    // The braces fill the members by position, so this order must follow the struct; swapping two
    // of the texts would still compile.
    return Courier{Json::integer(json, "id"),
                   Json::text(json, "code"),
                   Json::text(json, "name"),
                   Json::text(json, "image_url"),
                   Json::boolean(json, kCostEstimationKey),
                   Json::boolean(json, kTrackingKey)};
}

QJsonObject Courier::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("image_url"), imageUrl},
            {kCostEstimationKey, isDeliveryCostEstimationAvailable},
            {kTrackingKey, isDeliveryTrackingAvailable}};
}

GlobalCourier GlobalCourier::fromJson(const QJsonObject &json)
{
    GlobalCourier g;
    g.id = Json::integer(json, "id");
    g.code = Json::text(json, "code");
    g.name = Json::text(json, "name");
    g.description = Json::text(json, "description");
    g.isActive = Json::boolean(json, "is_active");
    g.courier = Courier::fromJson(Json::object(json, "courier"));
    g.country = Country::fromJson(Json::object(json, "country"));
    g.created = Created::fromJson(Json::object(json, "created"));
    g.updated = Updated::fromJson(Json::object(json, "updated"));
    g.maxDistance = Json::integer(json, "max_distance");
    g.maxWeight = Json::integer(json, "max_weight");
    g.etd = Etd::fromJson(Json::object(json, "etd"));
    g.cost = Json::integer(json, "cost");
    return g;
}

QJsonObject GlobalCourier::toJson() const
{
    // Nested records are written even if they were absent on reading: a service read without "etd"
    // goes out with {"min": 0, "max": 0}.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("courier"), courier.toJson()},
            {QStringLiteral("country"), country.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("max_distance"), maxDistance},
            {QStringLiteral("max_weight"), maxWeight},
            {QStringLiteral("etd"), etd.toJson()},
            {QStringLiteral("cost"), cost}};
}

} // namespace account
