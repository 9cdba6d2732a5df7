#pragma once

#include "core/models/common.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The cash drawer of a shift: opening cash, cash in and out, and the closing cash counted.
struct CashAmount
{
    double beginningBalance = 0;
    double mutationIn = 0;
    double mutationOut = 0;
    double endingBalance = 0;

    static CashAmount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// Totals of a shift's sales.
struct SalesSummary
{
    double subtotal = 0;
    double totalAmount = 0;
    double totalDiscount = 0;
    double totalOther = 0; // shown as the service fee
    double totalTax = 0;

    static SalesSummary fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// What a shift took by one payment method.
struct SalesAmount
{
    // The shift's own reference to a payment method; a sale is cash when its type is "cash".
    struct PaymentMethod
    {
        QString id;
        QString type;
        QString code;
        QString name;

        bool isCash() const { return type == QLatin1String("cash"); }
        static PaymentMethod fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    PaymentMethod paymentMethod;
    double amount = 0;

    static SalesAmount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One cashier shift, as the server answers it and as the preference "cashierManagement" keeps it.
struct CashierManagement
{
    QString id;
    QString status; // "on_process" while open, "finished" once closed
    QString message;
    bool isExpand = true;
    CashAmount cashAmount;
    QList<SalesAmount> salesAmount;
    qint64 salesCount = 0;
    SalesSummary salesSummary;
    qint64 canceledSalesCount = 0;
    double taxAmount = 0.0;
    double serviceChargeAmount = 0.0;
    QStringList unsyncInvoiceNumbers;
    Created created;
    Updated updated;
    bool synced = false;
    bool loading = false;
    QString reason;
    QString date;
    QString time;

    bool isOpen() const { return status == QLatin1String("on_process"); }

    // "tax_amount" and "service_charge_amount" may come as text.
    static CashierManagement fromJson(const QJsonObject &json);
    // All nineteen keys, always.
    QJsonObject toJson() const;
};

using CashierManagements = ListEnvelope<CashierManagement, PageCountKey::TotalPage>;
