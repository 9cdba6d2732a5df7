#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QString>

// A product category; the empty id stands for "all categories" in the pickers.
struct ProductCategory
{
    QString id;
    QString name;
    bool isActive = false;
    bool isPurchasable = false;
    bool isSalable = false;
    bool isTrackedAsInventory = false;
    bool isAddOn = false;
    Created created;
    Updated updated;
    Deleted deleted;

    static ProductCategory fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using ProductCategories = ListEnvelope<ProductCategory, PageCountKey::TotalPages>;
