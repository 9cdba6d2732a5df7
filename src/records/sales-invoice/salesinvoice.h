/*
 * Holds one completed sale as a plain value that can be copied freely, with its customer, orders,
 * lines, payments and totals. fromJson and toJson convert it, and both reach the totals through
 * the table from amounts() instead of naming them one by one. A new total therefore needs a
 * member, a row in that table and a larger array size.
 */
#pragma once

#include "core/models/common.h"
#include "records/contact/contact.h"
#include "records/order/orderitems.h"
#include "records/order/ordertransaction.h"
#include "records/sales-invoice/deliverydetails.h"
#include "records/sales-invoice/order.h"
#include "records/warehouse/warehouse.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// A completed sale.
struct SalesInvoice
{
    QString id;
    // Device-only bookkeeping; none when the JSON did not carry it (a server copy), which reads as true.
    std::optional<bool> synced;
    std::optional<bool> isEdit;
    QString errorMessage;
    QString type;
    QString orderType;
    QString status;
    QString paymentStatus;
    Contact customer;
    FormOrderTransaction order;
    QList<Order> orders;
    QString date;
    QString deliveryDates;
    QString time;
    QString number;
    QString description;
    bool isRecalculated = false;
    qint64 exchangeRate = 1;
    QString lineAmountType;
    // Optional here, and written as null when empty, while Order keeps the same key as a plain
    // string.
    std::optional<QString> dineInTableCode;
    QList<DineInTables> dineInTables;
    QList<OrderItems> lineItems;
    QList<UsedPromo> usedPromos;
    FinalDiscount finalDiscount;
    QList<OtherOrders> others;
    QList<OtherFields> otherFields;
    Warehouse warehouse;
    QJsonObject department; // the outlet as received
    QList<PaymentOrders> payments;
    DownPayment downPayment;
    BillingAddress billingAddress;
    // The members from here to posPaymentAmount are the ones listed in amounts(). They start at 0,
    // so an invoice built in code has defined totals before anything is assigned.
    double subtotalOrigin = 0;
    double subtotal = 0;
    double totalDiscountOrigin = 0;
    double totalDiscount = 0;
    double subtotalBeforeTaxOrigin = 0;
    double subtotalBeforeTax = 0;
    double totalTaxOrigin = 0;
    double totalTax = 0;
    double totalCashAmountOrigin = 0;
    double totalCashAmount = 0;
    double totalAmountOrigin = 0;
    double totalAmount = 0;
    double totalPaidOrigin = 0;
    double totalPaid = 0;
    double totalOther = 0;
    double receivableOrigin = 0;
    double receivable = 0;
    double balanceOrigin = 0;
    double balance = 0;
    double posPaymentAmount = 0;
    Created created;
    Updated updated;

    bool isSynced() const { return synced.value_or(true); }
    bool isEdited() const { return isEdit.value_or(true); }

    // The twenty amounts, by wire key, in wire order.
    struct Amount
    {
        // Points to a string literal, so no one owns or frees it.
        const char *key;
        // A pointer to member, not to a value: it needs an invoice to be applied to, as in
        // s.*(a.field), which lets one table serve every invoice.
        double SalesInvoice::*field;
    };
    static const std::array<Amount, 20> &amounts();

    static SalesInvoice fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using SalesInvoices = ListEnvelope<SalesInvoice, PageCountKey::TotalPage>;
