#pragma once
// Checkout: the payment lines and figures of the cart being paid, completing and storing the sale.

#include <QObject>

class PaymentController : public QObject
{
    Q_OBJECT
public:
    explicit PaymentController(QObject *parent = nullptr);
};
