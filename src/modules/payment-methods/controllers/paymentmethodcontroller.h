#pragma once
// The one controller behind every payment-method screen: the list, the card-terminal and
// other-method forms, the bank picker and the company's digital-payment account.

#include <QObject>

class PaymentMethodController : public QObject
{
    Q_OBJECT
public:
    explicit PaymentMethodController(QObject *parent = nullptr);
};
