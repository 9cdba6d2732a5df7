#pragma once
// The open-orders list's view of the one cart: it loads an order into the cart before payment or
// editing. Registered beside the cart; it holds no state and forwards to OrdersController::to().

#include "modules/sales-invoice/controllers/orderneighbours.h"

class OrderCartAdapter : public OrderCart
{
public:
    QCoro::Task<> setParamsIntoValueTransaction(Order order) override;
    void setKeepOrderType(bool keep) override;
    void clearLines() override;
};
