#include "modules/payment/controllers/paymentcontroller.h"

// Completing a sale and printing it at checkout.

QCoro::Task<> PaymentController::payNow()
{
    co_return;
}

void PaymentController::pressPay() {}

QCoro::Task<> PaymentController::pay(double amount)
{
    Q_UNUSED(amount)
    co_return;
}

QCoro::Task<SalesInvoice> PaymentController::paymentOrder(double amount)
{
    Q_UNUSED(amount)
    SalesInvoice sale;
    co_return sale;
}

QCoro::Task<> PaymentController::printerRequest(SalesInvoice sale, QString role, bool isAutomatic)
{
    Q_UNUSED(sale)
    Q_UNUSED(role)
    Q_UNUSED(isAutomatic)
    co_return;
}

QCoro::Task<> PaymentController::printBleRequest(PrinterSetting printer, SalesInvoice sale)
{
    Q_UNUSED(printer)
    Q_UNUSED(sale)
    co_return;
}

void PaymentController::showSnackBarConfigurePrinter(const SalesInvoice &sale)
{
    Q_UNUSED(sale)
}

bool PaymentController::checkAvailablePrinter() const
{
    return false;
}

void PaymentController::onChangeAutoPrint(bool on)
{
    Q_UNUSED(on)
}

void PaymentController::startPrinterRequest(const QString &role)
{
    Q_UNUSED(role)
}
