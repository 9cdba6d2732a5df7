#pragma once

#include "core/models/common.h"
#include "records/product/product.h"
#include <QJsonObject>
#include <optional>

// A link of a catalogue entry to one add-on item.
struct ProductAddon
{
    std::optional<QString> id;
    Product parentCatalog;
    ProductVariantModel addOn;
    Created created;
    Updated updated;
    Deleted deleted;

    static ProductAddon fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One page of add-on links. Unlike the shared envelope, absent link texts read as "" and page
// numbers as 0, so a last page has an empty next link.
struct ProductAddons
{
    qint64 count = 0;
    QString first, last, next, previous;
    qint64 page = 0;
    qint64 perPage = 0;
    qint64 totalPages = 0;
    QList<ProductAddon> results;

    static ProductAddons fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

namespace addon {

// A short reference to an add-on group (not the order line's catalogue reference).
struct Catalog
{
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<QString> name;

    static Catalog fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A short user reference.
struct User
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> email;

    static User fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace addon
