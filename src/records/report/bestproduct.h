#pragma once

#include "core/models/common.h"

#include <QJsonObject>
#include <QString>

// One row of the best-products report: a product sold in the period with its category, the
// quantity in its unit and the amounts. The category, product and unit are the report's own
// short forms, read and written with exactly their keys.
struct BestProduct
{
    struct Category
    {
        QString id;
        QString name;

        static Category fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    struct Product
    {
        QString code;
        QString id;
        QString name;
        bool isActive = false;
        bool isPurchasable = false;
        bool isSalable = false;
        bool isTrackedAsInventory = false;

        static Product fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    struct Unit
    {
        QString code;
        QString id;
        QString name;

        static Unit fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    Category category;
    double costAmount = 0;
    double salesAmount = 0;
    double grossProfit = 0;
    double quantity = 0;
    Product product;
    Unit unit;

    static BestProduct fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One page of the report; its page context says "total_page".
using BestProducts = ListEnvelope<BestProduct, PageCountKey::TotalPage>;
