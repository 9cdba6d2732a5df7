#pragma once

#include "core/models/common.h"

#include <QList>
#include <optional>

// The figures of one cart line that the order totals read. The cart's line record (and a
// stored invoice's line) is turned into this before asking GFunction for a figure.
struct OrderLine
{
    double quantity = 0;
    double unitPrice = 0;       // `unit_price`
    Discount discount;          // type "rate" / "amount"; any other type is no line discount
    std::optional<qint64> taxRate; // `rate` of the line's first selling tax; none: not taxed

    // Reads `quantity`, `unit_price`, `discount` and the first of `taxes` from a cart line's JSON.
    static OrderLine fromJson(const QJsonObject &json);
};

// One multiple-price rule as the catalogue's selling-price record is turned into for the
// price walk. Absent nested records read as empty texts, an absent quantity range as 0..0.
struct MultiPrice
{
    QString currencyCode;     // `currency.code`
    double minimum = 0;       // `quantity.minimum`
    double maximum = 0;       // `quantity.maximum`
    QString unitId;           // `unit.id`
    QString outletId;         // `department.id`; empty: every outlet
    QString customerGroupId;  // `customer_classification.id`; empty: every customer
    double amount = 0;        // `price.amount`, the unit price

    // Reads the fields above from a selling-price record's JSON.
    static MultiPrice fromSellingPriceJson(const QJsonObject &json);
};

// What the transaction-fee text reads of a sales invoice with a digital payment.
struct TransactionFeeSource
{
    QString methodType;         // first payment's `payment_method.type`
    double totalAmount = 0;     // the invoice's `total_amount`
    QJsonObject transactionTerm; // `payment_method.digital_payment.provider.transaction_term`

    // Reads the fields above from a sales invoice as the server sends it.
    static TransactionFeeSource fromSalesInvoiceJson(const QJsonObject &invoice);
};
