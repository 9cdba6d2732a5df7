#pragma once

#include "core/models/common.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// The category of a product sold, as the products-sold page names it.
struct ProductSoldsCategory
{
    std::optional<QString> id;
    std::optional<QString> name;

    static ProductSoldsCategory fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The sellable item of a products-sold row (not the catalogue's product).
struct ProductSoldsProduct
{
    std::optional<QString> code;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isActive;
    std::optional<bool> isPurchasable;
    std::optional<bool> isSalable;
    std::optional<bool> isTrackedAsInventory;

    static ProductSoldsProduct fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The unit a products-sold quantity is counted in.
struct ProductSoldsUnit
{
    std::optional<QString> code;
    std::optional<QString> id;
    std::optional<QString> name;

    static ProductSoldsUnit fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One product sold in a period: how much of it, in which unit, for how much.
struct ProductSoldsItem
{
    ProductSoldsCategory category;
    ProductSoldsProduct product;
    double quantity = 0;
    double salesAmount = 0;
    ProductSoldsUnit unit;

    static ProductSoldsItem fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One page of the products sold in a period ("total_page" in its page context).
using ProductSolds = ListEnvelope<ProductSoldsItem, PageCountKey::TotalPage>;
