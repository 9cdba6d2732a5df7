#pragma once

#include "modules/product/controllers/productdiscountcontroller.h"
#include "records/product/product.h"
#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqml.h>


// Hands an open order to the cart: asks before replacing the cart's lines, feeds the promotion
// engine the order's units, claims its reward promotions again, opens the order summary and then
// fills the cart. The pages start it with open(); the cart is reached through OrderCartCalls.
class SalesOrderHandOff : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SalesOrderHandOff(QObject *parent = nullptr);

    // The engine fed (tests); default the registered one.
    void setEngine(ProductDiscountController *engine) { m_engine = engine; }

    Q_INVOKABLE void open(const QVariantMap &order);
    // true when the order summary was opened; false when the cashier kept the cart.
    QCoro::Task<bool> redirect(Order order);

private:
    ProductDiscountController *engine() const;

    QPointer<ProductDiscountController> m_engine;
};
