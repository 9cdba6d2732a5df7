#pragma once

#include "core/models/common.h"
#include "records/contact/contact.h"
#include "records/order/orderitems.h"
#include "records/order/ordertransaction.h"
#include "records/product/product.h"
#include "records/sales-invoice/deliverydetails.h"
#include "records/unit/unit.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The catalogue entry of an order line's product (the order's own reference, with pictures).
struct Catalog
{
    QString id;
    QString code;
    QString name;
    QList<std::optional<AttachmentModel>> attachments;

    static Catalog fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The product of an order line; the line's price is this item's unit price.
struct Item
{
    QString id;
    QString code;
    QString name;
    Unit unit;
    Catalog catalog;
    double unitPrice = 0;

    static Item fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct LineItems
{
    std::optional<double> parentLineNumber;
    std::optional<double> lineNumber;
    QString id;
    Item product;
    double quantity = 0;
    double unitPrice = 0;
    QString status; // kitchen state: open, on_process, awaiting_reserved, finished, canceled
    bool isTakeAway = false;
    bool isReward = false;
    QString description;
    std::optional<Unit> unit;
    Discount discount;
    QList<SellingTaxes> taxes;
    std::optional<QList<PackagesModel>> packages;

    static LineItems fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A dine-in table as a document names it.
struct DineInTables
{
    QString id;
    QString name;
    QString code;
    std::optional<double> seatCount;
    std::optional<double> top;
    std::optional<double> left;

    static DineInTables fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct DineInTime
{
    QString start;
    QString end;

    static DineInTime fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct UserData
{
    QString id, slug, slugAlias, email, name, mobilePhone;

    static UserData fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A held order or reservation that is not paid yet.
struct Order
{
    QString id;
    // Device-only bookkeeping; none when the JSON did not carry it (a server copy), which reads as true.
    std::optional<bool> synced;
    std::optional<bool> isEdit;
    QString errorMessage;
    QString number;
    QString date; // yyyy-MM-dd
    QString time; // HH:mm:ss
    QString type;
    QString status;
    double seatCount = 0;
    Contact customer;
    QString dineInTableCode;
    QList<DineInTables> dineInTables;
    DineInTime dineInTime;
    QString description;
    QString orderType;
    std::optional<QString> expiredTime;
    UserData seller;
    UserData buyer;
    BillingAddress billingAddress;
    DownPayment downPayment;
    QList<LineItems> lineItems;
    QList<UsedPromo> usedPromos;
    double totalLength = 0;
    double totalWidth = 0;
    double totalHeight = 0; // "total_heigth" on the wire
    double totalWeight = 0;
    double totalAmount = 0;
    PaymentMethod paymentMethod;
    double subtotal = 0;
    ShippingAddress shippingAddress;
    DeliveryService deliveryService;
    QString proofOfPaymentUrl;
    Waybill waybill;
    QList<WaybillManifest> waybillManifests;
    QList<OtherOrders> others;
    Created created;
    Updated updated;
    QJsonObject department; // the outlet as received

    bool isSynced() const { return synced.value_or(true); }
    bool isEdited() const { return isEdit.value_or(true); }

    static Order fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using SalesOrders = ListEnvelope<Order, PageCountKey::TotalPages>;
