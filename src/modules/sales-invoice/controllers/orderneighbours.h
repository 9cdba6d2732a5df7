#pragma once

#include "records/sales-invoice/order.h"

#include <QCoroTask>

// What the order actions need of the checkout; the checkout registers its implementation in the
// container, tests a double.
class OrderCheckout
{
public:
    virtual ~OrderCheckout() = default;
    // Keeps the order as the open order being paid.
    virtual void setOrderData(const Order &order) = 0;
};

// What the order actions need of the cart.
class OrderCart
{
public:
    virtual ~OrderCart() = default;
    // Loads the order into the cart: lines, number, type with its table, customer and totals.
    virtual QCoro::Task<> setParamsIntoValueTransaction(Order order) = 0;
    // The order screen keeps the loaded order type instead of the outlet's default, once.
    virtual void setKeepOrderType(bool keep) = 0;
    // Empties the cart's lines.
    virtual void clearLines() = 0;
};
