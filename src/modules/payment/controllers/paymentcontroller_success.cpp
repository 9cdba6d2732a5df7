#include "modules/payment/controllers/paymentcontroller.h"

// The success dialogs, the e-mailed receipt and the digital-payment page.

QCoro::Task<> PaymentController::showModalSuccess(SalesInvoice sale, bool isReceivableSale)
{
    Q_UNUSED(sale)
    Q_UNUSED(isReceivableSale)
    co_return;
}

double PaymentController::shownAmount(const SalesInvoice &sale, bool isReceivableSale, bool landscape, double change)
{
    Q_UNUSED(sale)
    Q_UNUSED(isReceivableSale)
    Q_UNUSED(landscape)
    return change;
}

void PaymentController::decreaseCountOrder() {}

QCoro::Task<> PaymentController::onNewTransaction(bool fromSalesOrderList)
{
    Q_UNUSED(fromSalesOrderList)
    co_return;
}

QCoro::Task<> PaymentController::redirectDetailTransaksi(SalesInvoice sale)
{
    Q_UNUSED(sale)
    co_return;
}

void PaymentController::handleModalFinishTour() {}

QCoro::Task<> PaymentController::sendReceiptEmail(SalesInvoice sale)
{
    Q_UNUSED(sale)
    co_return;
}

QCoro::Task<> PaymentController::sendEmail(QString html, SalesInvoice sale)
{
    Q_UNUSED(html)
    Q_UNUSED(sale)
    co_return;
}

void PaymentController::startSendReceiptEmail() {}

QCoro::Task<> PaymentController::checkPaymentStatus()
{
    co_return;
}

void PaymentController::startCheckPaymentStatus() {}

double PaymentController::calculateTotalWithFee(const QVariantMap &sale)
{
    Q_UNUSED(sale)
    return 0;
}

QString PaymentController::countdownText() const
{
    return {};
}
