/*
 * Declares the value types that make up a promotion and their conversion to and from JSON.
 * ProductDiscount is the root and holds the other parts by value, so a copy of it is a complete
 * promotion of its own. Each struct pairs a static fromJson, which builds a value, with a const
 * toJson, which writes it. Two parts are optional, the minimum sales and the quota's reset, so
 * that their absence can be told from a block of zeros.
 */
#pragma once

#include "core/models/common.h"
#include "records/contact/contact.h"
#include "records/product/product.h"
#include "records/unit/unit.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// Both ends are plain text. ProductDiscount uses this one shape for validTime and for validDate,
// so code working on a PeriodTime can't tell from the type which of the two it holds.
struct PeriodTime
{
    QString start;
    QString end;

    // True only when both ends are blank. A start of "08:00" with a blank end counts as set, so
    // check each end before using it.
    bool isEmpty() const { return start.isEmpty() && end.isEmpty(); }
    static PeriodTime fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The flags are independent and start false, so a default-built value names no day; a value meant
// for the whole week needs all seven set.
struct PeriodDay
{
    bool sunday = false;
    bool monday = false;
    bool tuesday = false;
    bool wednesday = false;
    bool thursday = false;
    bool friday = false;
    bool saturday = false;

    static PeriodDay fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Reward
{
    QString type;
    bool isOptional = false;
    qint64 maximumItem = 0;
    qint64 maximumQuantity = 0;

    static Reward fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Reset
{
    double dayCycle = 0;
    QString prev;
    QString next;

    static Reset fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct QuotaPromo
{
    // Unset is a different state from a Reset whose dayCycle is 0, so test for presence before
    // reading it.
    std::optional<Reset> reset;
    double allocation = 0; // 0: the promotion has no quota
    double used = 0;
    // A stored field, not computed from allocation and used when read. Code that raises used from
    // 3 to 4 has to adjust this one too.
    double remaining = 0;
    QString nextResetTime;

    static QuotaPromo fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct MinimumSales
{
    double amount = 0;

    static MinimumSales fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The discount of one reward item.
struct DiscountType
{
    QString type;
    // Rate and amount are whole numbers here but doubles in DiscountedProducts; assigning 12.5
    // from there would leave 12.
    qint64 rate = 0;
    qint64 amount = 0;

    static DiscountType fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct DiscountedProducts
{
    QString id;
    QString code;
    QString name;
    // A default-built line already says "rate", while the type inside its discount member starts
    // empty.
    QString discountType = QStringLiteral("rate");
    double quantity = 0;
    double amount = 0;
    double rate = 0;
    Product product;
    DiscountType discount;

    static DiscountedProducts fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One required line of a promotion's product group (the wire calls it "Products").
struct PromoProducts
{
    Product product;
    qint64 minimumQuantity = 0;

    static PromoProducts fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct RestrictedProducts
{
    QString id;
    QList<PromoProducts> products;

    static RestrictedProducts fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A promotion as the server sends it and the local table keeps it.
struct ProductDiscount
{
    QString id;
    QString type; // "special", "by_quantity", "by_product" or "by_amount"
    QString name;
    QString code;
    QString description;
    bool isActive = false;
    bool isDiscountForOtherProduct = false;
    QList<DiscountedProducts> discountedProducts;
    QJsonArray restrictedDepartments; // outlets as received; only their "id" is consulted
    QList<RestrictedProducts> restrictedProducts;
    PeriodTime validTime;
    PeriodTime validDate;
    PeriodDay validDay;
    Reward reward;
    QuotaPromo quota;
    std::optional<MinimumSales> minimumSales;
    ProductVariantModel product;
    Unit unit;
    Contact customer;
    ContactClassification customerClassification;
    QJsonObject currency; // as received; {} is the currency with every field unset
    QuantityModel quantity;
    QuantityModel amount;
    Discount discount;
    Created created;
    Updated updated;
    Deleted deleted;

    static ProductDiscount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using ProductDiscounts = ListEnvelope<ProductDiscount, PageCountKey::TotalPages>;
