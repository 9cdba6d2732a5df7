#pragma once

#include "core/models/common.h"
#include "records/product-addons/productaddon.h"
#include "records/product/product.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One page of add-on groups (catalogue entries flagged as add-ons).
using Addon = ListEnvelope<Product>;

// An add-on group as chosen for a product: the group reference and the chosen options.
struct AddonCatalog
{
    addon::Catalog catalog{QString(), QString(), QString()};
    QList<ProductVariantModel> options;

    // The reference of a group, without options; an absent code becomes an empty text.
    static AddonCatalog ofGroup(const Product &group);
    static AddonCatalog fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One option row of the group form.
struct AddonForm
{
    std::optional<QString> id;   // set only for rows loaded from an existing group
    std::optional<QString> code; // likewise
    QString name;                // the option's own name, without the group name
    std::optional<double> amount; // none until a price is typed
    bool isSalable = true;
    bool isPurchasable = true;
};

// The argument of the add-on detail route.
struct AddonItem
{
};
