#pragma once

#include "modules/sales-invoice/controllers/orderneighbours.h"

// The open-orders actions' view of checkout: a separate object in the container, so the
// route-scoped PaymentController is never registered under a second type.
class CheckoutHandOff : public OrderCheckout
{
public:
    void setOrderData(const Order &order) override;
};
