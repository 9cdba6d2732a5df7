/*
 * Converts a product category between JSON and its record, field by field under the same keys in
 * both directions. Other records embed it by calling these two methods, so a key changed here
 * changes their JSON as well.
 */
#include "core/json.h"
#include "records/product-categories/productcategory.h"

ProductCategory ProductCategory::fromJson(const QJsonObject &json)
{
    ProductCategory c;
    c.id = Json::text(json, QStringLiteral("id"));
    c.name = Json::text(json, QStringLiteral("name"));
    c.isActive = Json::boolean(json, QStringLiteral("is_active"));
    c.isPurchasable = Json::boolean(json, QStringLiteral("is_purchasable"));
    c.isSalable = Json::boolean(json, QStringLiteral("is_salable"));
    c.isTrackedAsInventory = Json::boolean(json, QStringLiteral("is_tracked_as_inventory"));
    c.isAddOn = Json::boolean(json, QStringLiteral("is_add_on"));
    // The three change records have readers of their own and are assigned whatever the input
    // holds.
    c.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    c.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    c.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return c;
}

QJsonObject ProductCategory::toJson() const
{
    // Writes the full set of keys, flags that are false included. A field added to the record
    // needs a line here and one in fromJson, or it is lost when a category is read and stored
    // again.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("is_purchasable"), isPurchasable},
            {QStringLiteral("is_salable"), isSalable},
            {QStringLiteral("is_tracked_as_inventory"), isTrackedAsInventory},
            {QStringLiteral("is_add_on"), isAddOn},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}
