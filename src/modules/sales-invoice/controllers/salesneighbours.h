#pragma once

#include "core/models/company.h"
#include "records/sales-invoice/order.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QList>
#include <QString>

// What the sales list uses of the open-orders list, taken from the container when registered.
class OpenOrdersView
{
public:
    virtual ~OpenOrdersView() = default;
    // The orders the open-orders list holds now.
    virtual QList<Order> openOrders() const = 0;
    // Closes the order detail pane (no order shown).
    virtual void closeOrderDetail() = 0;
};

// The HTML receipt that the sale detail page e-mails; the checkout brings it.
class ReceiptEmailTemplate
{
public:
    virtual ~ReceiptEmailTemplate() = default;
    virtual QString orderReceipt(const SalesInvoice &sale, const Company &company) const = 0;
};
