/*
 * Builds each document and sends it to a printer, as coroutines whose bool tells whether the job
 * went well. The sale, kitchen and shift jobs get their bytes from WriteBlePrinter and the test
 * job from TestPage; they then go through printDocument, which hands bytes and device to
 * m_printTicketController. An existing connection is closed before the job, in printTrx for
 * Bluetooth only. The controller can be destroyed while a coroutine is suspended, so each one
 * holds a QPointer and tests it before touching members again.
 */
#include "modules/printer/controllers/printercontroller.h"

#include "core/config.h"
#include "core/logging.h"
#include "modules/printer/documents/testpage.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QDebug>
#include <QPointer>
#include <optional>
#include <stdexcept>

namespace {

// The match is exact, case included. printTrx asks this first, so a "cashier&kitchen" printer gets
// the receipt there and not the kitchen ticket.
bool printsReceipt(const QString &role)
{
    return role == u"cashier" || role == u"cashier&kitchen";
}

bool printsKitchenTicket(const QString &role)
{
    return role.compare(u"kitchen", Qt::CaseInsensitive) == 0;
}

} // namespace

QCoro::Task<bool> PrinterController::printDocument(QByteArray bytes, SelectedPrinter device)
{
    QPointer<PrinterController> self(this);
    PrintTicketModel job;
    job.bytes = bytes;
    job.printer = device;
    job.manager = m_manager;
    const bool printed = co_await m_printTicketController->print(job);
    if (!self)
        co_return false;
    // Listeners are told after a failed job too.
    emit changed();
    co_return printed;
}

QCoro::Task<bool> PrinterController::printTrx(SalesInvoice invoice, PrinterSetting printer)
{
    QPointer<PrinterController> self(this);
    onInit();
    std::optional<WritePrinterResult> document;
    const bool ios = PlatformType::isIOS();
    if (printsReceipt(printer.type)) {
        if (ios) {
            const WritePrinterResult built = co_await WriteBlePrinter::completeReceipt(printer, invoice);
            document = built;
        } else {
            const WritePrinterResult built = co_await WriteBlePrinter::completeReceiptClassic(printer, invoice);
            document = built;
        }
    } else if (printsKitchenTicket(printer.type)) {
        // The sale's whole ticket: the category limit is for the cart's kitchen run only.
        if (ios) {
            const WritePrinterResult built = co_await WriteBlePrinter::kitchenReceipt(invoice);
            document = built;
        } else {
            const WritePrinterResult built = co_await WriteBlePrinter::kitchenReceiptClassic(printer, invoice);
            document = built;
        }
    }
    if (!self)
        co_return false;
    // Still empty when the role is neither a receipt nor a kitchen role. Having nothing to print
    // counts as success, and the printer is not contacted.
    if (!document)
        co_return true;
    const SelectedPrinter device = printer.selectedPrinter;
    if (device.typePrinter == PrinterConnectionKind::bluetooth) {
        co_await closeConnection(Kind::bluetooth);
        if (!self)
            co_return false;
    }
    const bool printed = co_await printDocument(document->bytes, device);
    co_return printed;
}

void PrinterController::listenToBluetoothForKitchen()
{
    // The previous connection goes first, so repeated kitchen jobs leave a single listener and a
    // status change is logged and stored once. Passing this as context also ends the connection
    // when the controller is destroyed.
    QObject::disconnect(m_kitchenListener);
    m_kitchenListener = connect(m_manager, &PrinterConnectionManager::bluetoothStatusChanged, this,
                                [this](BluetoothStatus status) {
                                    qCDebug(lcApp).noquote() << " ----------------- status bt " + statusName(status)
                                                              + " ------------------ ";
                                    m_bluetoothStatus = status;
                                });
}

QCoro::Task<bool> PrinterController::printKitchen(SalesInvoice invoice, PrinterSetting printer)
{
    QPointer<PrinterController> self(this);
    listenToBluetoothForKitchen();
    std::optional<WritePrinterResult> document;
    if (PlatformType::isIOS()) {
        const std::optional<WritePrinterResult> built = co_await WriteBlePrinter::printKitchenReceipt(printer, invoice);
        document = built;
    } else {
        const std::optional<WritePrinterResult> built =
            co_await WriteBlePrinter::printKitchenReceiptClassic(printer, invoice);
        document = built;
    }
    if (!self)
        co_return false;
    // Empty when no line of the sale belongs to this printer's categories. That is a success as
    // well, and returning here leaves the current connection alone.
    if (!document)
        co_return true;
    const SelectedPrinter device = printer.selectedPrinter;
    co_await closeConnection(kindOf(device.typePrinter));
    if (!self)
        co_return false;
    const bool printed = co_await printDocument(document->bytes, device);
    co_return printed;
}

QCoro::Task<bool> PrinterController::printCloseCashier(PrinterSetting printer, CashierManagement shift)
{
    QPointer<PrinterController> self(this);
    onInit();
    const SelectedPrinter device = printer.selectedPrinter;
    co_await closeConnection(kindOf(device.typePrinter));
    if (!self)
        co_return false;
    const WritePrinterResult report = co_await WriteBlePrinter::printClosedCashierReportClassic(printer, shift);
    if (!self)
        co_return false;
    const bool printed = co_await printDocument(report.bytes, device);
    co_return printed;
}

QCoro::Task<bool> PrinterController::testPrintBle()
{
    QPointer<PrinterController> self(this);
    onInit();
    const WritePrinterResult page = TestPage::testPrintBle();
    // The choice is dereferenced next, so a missing one must stop the job here. The exception is
    // kept in the task and reaches the caller when it awaits the result.
    if (!m_selectedPrinter)
        throw std::logic_error("no printer chosen for the test page");
    // A copy, so that a different choice made while the job is suspended cannot split it: the
    // connection closed and the device printed to stay the same.
    const SelectedPrinter device = *m_selectedPrinter;
    co_await closeConnection(kindOf(device.typePrinter));
    if (!self)
        co_return false;
    const bool printed = co_await printDocument(page.bytes, device);
    co_return printed;
}

void PrinterController::printWifiRequest()
{
    TestPage::testPrint();
}
