/*
 * Answers a print request by logging the shift's id and the printer's name, then completes without
 * waiting.
 */
#include "modules/close-cashier/printercontroller.h"

#include <QDebug>

QCoro::Task<> PrinterController::printCloseCashier(PrinterSetting printer, CashierManagement shift)
{
    qInfo().noquote() << "close-cashier report for shift" << shift.id << "not printed: no printing module on"
                      << printer.selectedPrinter.namePrinter;
    co_return;
}
