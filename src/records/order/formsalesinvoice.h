#pragma once

#include "core/models/common.h"
#include "records/contact/contact.h"
#include "records/order/orderitems.h"
#include "records/order/ordertransaction.h"
#include "records/sales-invoice/order.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The body posted for a draft sale: a reduced invoice whose customer, outlet and warehouse are ids.
struct FormSalesInvoice
{
    QString id;
    QString number;
    QString date;
    QString type;
    QString orderType;
    QString customerId;
    FormOrderTransaction order; // always an empty id
    QString description;
    QList<PaymentOrders> payments;
    QString time;
    double amount = 0;
    double amountOrigin = 0;
    QList<OrderItems> lineItems;
    bool isRecalculated = false;
    QString status;
    QString paymentStatus;
    QString dineInTableCode;
    QList<DineInTables> dineInTables;
    QString departmentId;
    QString warehouseId;
    QList<OtherOrders> others;
    QList<OtherFields> otherFields;
    std::optional<FinalDiscount> finalDiscount;
    double posPaymentAmount = 0;
    QString reason;
    Created created;
    Updated updated;

    QJsonObject toJson() const;
};
