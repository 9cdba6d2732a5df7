#pragma once
// Cash at checkout as the cash editor takes it: the cash method chosen, one cash line of the bill,
// and what the customer handed over.
#include "modules/payment/controllers/paymentcontroller.h"

#include <QTest>
#include <optional>

inline void takeCash(PaymentController *checkout, std::optional<double> tendered = std::nullopt)
{
    checkout->setTypePayment(QStringLiteral("cash"));
    const std::optional<PaymentMethodCore> cash = checkout->cashMethod();
    QVERIFY(cash);
    PaymentOrders line;
    line.isCash = true;
    line.paymentMethod = *cash;
    line.amountOrigin = checkout->total;
    checkout->cashPayment = line;
    checkout->cashTendered = tendered.value_or(checkout->total);
    checkout->recalculate();
}

// The bill paid exactly in cash with the pay key.
inline void payInCash(PaymentController *checkout)
{
    takeCash(checkout);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(checkout->canPay());
    checkout->pressPay();
}
