#include "modules/payment/controllers/paymentcontroller.h"

// Set-up, payment types, figures, quick cash, checkout fields, lines and leaving.

void PaymentController::onInit() {}

QCoro::Task<> PaymentController::getPrefs()
{
    co_return;
}

QCoro::Task<> PaymentController::get()
{
    co_return;
}

void PaymentController::renderPayments(const QList<PaymentMethodCore> &methods)
{
    Q_UNUSED(methods)
}

QCoro::Task<> PaymentController::getIsAllowReceivable()
{
    co_return;
}

QCoro::Task<> PaymentController::startUp()
{
    co_return;
}

void PaymentController::startStartUp() {}

void PaymentController::setTypePayment(const QString &type)
{
    Q_UNUSED(type)
}

void PaymentController::setOrderData(const Order &held)
{
    order = held;
    update();
}

std::optional<double> PaymentController::minimumOf(const QString &type) const
{
    Q_UNUSED(type)
    return std::nullopt;
}

bool PaymentController::isAllowedHere(const PaymentMethodCore &method) const
{
    Q_UNUSED(method)
    return true;
}

void PaymentController::recalculate() {}

void PaymentController::initDenomination() {}

QList<double> PaymentController::getFastPrices() const
{
    return getFastPrices(total);
}

QList<double> PaymentController::getFastPrices(double amount)
{
    return {amount};
}

QList<double> PaymentController::getCurrencyDenomination(double amount)
{
    return {amount};
}

QList<double> PaymentController::fastPrices(double amount, QList<double> collected, QList<double> candidates)
{
    Q_UNUSED(amount)
    Q_UNUSED(candidates)
    return collected;
}

double PaymentController::sumTotalPayment() const
{
    return 0;
}

double PaymentController::sumDeficient() const
{
    return 0;
}

double PaymentController::totalDeficient() const
{
    return 0;
}

double PaymentController::change() const
{
    return 0;
}

bool PaymentController::canPay() const
{
    return false;
}

bool PaymentController::isSavingAsReceivable() const
{
    return false;
}

std::optional<PaymentMethodCore> PaymentController::cashMethod() const
{
    return std::nullopt;
}

QList<OrderLine> PaymentController::payLines() const
{
    return {};
}

void PaymentController::changeValueInput(const QString &text, const QString &key)
{
    Q_UNUSED(text)
    Q_UNUSED(key)
}

void PaymentController::changeDiscountSymbol(const QString &symbol)
{
    Q_UNUSED(symbol)
}

void PaymentController::openAccountSheet() {}

void PaymentController::selectServiceAccount(const QVariantMap &account)
{
    Q_UNUSED(account)
}

void PaymentController::onChangeReceivableTransaction(bool on)
{
    isReceivable = on;
    update({QStringLiteral("payment_section")});
}

void PaymentController::onSetExpand(bool on)
{
    isExpanded = on;
    update({QStringLiteral("payment_section")});
}

void PaymentController::requestFocus(const QString &handle)
{
    Q_UNUSED(handle)
}

void PaymentController::clearFocus(const QString &handle)
{
    Q_UNUSED(handle)
}

void PaymentController::removeEdcPayment(const QString &methodId)
{
    Q_UNUSED(methodId)
}

void PaymentController::removeOtherPayment(const QString &methodId)
{
    Q_UNUSED(methodId)
}

void PaymentController::highlightNextItem(int count)
{
    Q_UNUSED(count)
}

void PaymentController::highlightPreviousItem() {}

QCoro::Task<> PaymentController::backTransaction(bool clearCart, bool fromSalesOrderList)
{
    Q_UNUSED(clearCart)
    Q_UNUSED(fromSalesOrderList)
    co_return;
}

void PaymentController::startBackTransaction(bool clearCart, bool fromSalesOrderList)
{
    Q_UNUSED(clearCart)
    Q_UNUSED(fromSalesOrderList)
}

void PaymentController::clearPayment() {}

void PaymentController::setPromoTotals(double totalAmount, double totalBeforeDiscount)
{
    Q_UNUSED(totalAmount)
    Q_UNUSED(totalBeforeDiscount)
}

void PaymentController::setPromoDiscount(const QString &text, const QString &symbol)
{
    Q_UNUSED(text)
    Q_UNUSED(symbol)
}
