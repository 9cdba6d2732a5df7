#pragma once

#include "core/models/common.h"
#include "records/product-categories/productcategory.h"
#include "records/product/product.h"
#include "records/promo/productdiscount.h"
#include "records/unit/unit.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The product reference of a cart line.
struct ProductItems
{
    QString id;
    QString name;
    CatalogModel catalog;
    QJsonArray variants;
    ProductCategory productCategory;
    QList<std::optional<AttachmentModel>> attachments;

    static ProductItems fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One cart line: a product, an add-on, a package component or a promotion reward.
struct OrderItems
{
    std::optional<qint64> parentLineNumber; // none on a parent line
    std::optional<qint64> lineNumber;
    std::optional<ProductItems> product = ProductItems{};
    double quantity = 0;
    std::optional<Unit> unit = Unit{};
    std::optional<double> unitPrice;
    Discount discount;
    QList<SellingTaxes> taxes;
    QString description;
    QString note;
    QString parentProductId;
    std::optional<QString> status;
    std::optional<QString> id;
    std::optional<bool> isTakeAway;
    QJsonArray variants;
    bool isReward = false;
    QString promoName;

    static OrderItems fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A promotion applied to an order: 1 claimed while ordering, -1 claimed at payment.
struct UsedPromo
{
    std::optional<QString> id;
    std::optional<qint64> parentLineNumber;
    ProductDiscount promo;

    static UsedPromo fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The applied promotions as the sale and order uploads send them: each promotion's currency goes
// out through the currency record's writer, whole, rather than as the object received.
QJsonArray usedPromosBody(const QList<UsedPromo> &promos);
