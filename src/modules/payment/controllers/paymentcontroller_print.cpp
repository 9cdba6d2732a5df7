#include "modules/payment/controllers/paymentcontroller.h"

// Printing at checkout: the stored printer for a role, the configure-printer snackbar, the label
// printer check and the automatic-printing switch.

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/printer/controllers/printercontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QPointer>
#include <exception>

namespace {

const QString kPrinterPage = QStringLiteral("/printer");

// The snackbar's way to the printer page and back to the success dialog of the same sale.
QCoro::Task<> reopenAfterPrinterSetUp(QPointer<PaymentController> self, SalesInvoice sale)
{
    Navigator &nav = Navigator::instance();
    // The success dialog on top closes with a result that does not leave checkout.
    const QStringList open = nav.stackNames();
    if (!open.isEmpty() && !open.last().startsWith(u'/'))
        nav.close(QStringLiteral("printer"));
    co_await nav.push(kPrinterPage);
    if (!self)
        co_return;
    const bool receivable = self->sumDeficient() < 0;
    co_await self->showModalSuccess(sale, receivable);
}

} // namespace

bool PaymentController::fitsRole(const PrinterSetting &printer, const QString &role)
{
    if (printer.type != role && printer.type != u"cashier&kitchen")
        return false;
    if (printer.selectedPrinter.typePrinter == PrinterConnectionKind::usb)
        return true;
    return !printer.selectedPrinter.ip.isEmpty();
}

QCoro::Task<> PaymentController::printerRequest(SalesInvoice sale, QString role, bool isAutomatic)
{
    QPointer<PaymentController> self(this);
    isPrinting = true;
    update({QStringLiteral("payment_section")});
    try {
        std::optional<PrinterSetting> chosen;
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList()) {
            if (fitsRole(p, role)) {
                chosen = p;
                break;
            }
        }
        if (!chosen) {
            if (!isAutomatic)
                showSnackBarConfigurePrinter(sale);
        } else {
            const PrinterSetting printer = *chosen;
            co_await printBleRequest(printer, sale);
        }
    } catch (...) {
        qCWarning(lcApp).noquote() << "receipt not printed:" << failureText(std::current_exception());
    }
    if (!self)
        co_return;
    isPrinting = false;
    update({QStringLiteral("payment_section")});
}

QCoro::Task<> PaymentController::printBleRequest(PrinterSetting printer, SalesInvoice sale)
{
    PrinterController *controller = PrinterController::to();
    // False: the printer service has already told the cashier, once.
    const bool printed = co_await controller->printTrx(sale, printer);
    if (!printed)
        qCWarning(lcApp).noquote() << "receipt not printed on" << printer.selectedPrinter.namePrinter;
}

void PaymentController::showSnackBarConfigurePrinter(const SalesInvoice &sale)
{
    const QString text = Lang::t(QStringLiteral("printer_not_detected")) + QStringLiteral("\n")
                         + Lang::t(QStringLiteral("configure_printer"));
    QPointer<PaymentController> self(this);
    Notifier::instance()->info(text, 5000, Notifier::Action{Lang::t(QStringLiteral("setting")), [self, sale] {
                                                              runDetached(reopenAfterPrinterSetUp(self, sale),
                                                                          QStringLiteral("printer set-up"));
                                                          }});
}

bool PaymentController::checkAvailablePrinter() const
{
    try {
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList()) {
            if (p.type == u"label")
                return true;
        }
    } catch (const DbError &e) {
        qCWarning(lcApp).noquote() << "printers not read:" << e.message();
    }
    return false;
}

void PaymentController::onChangeAutoPrint(bool on)
{
    isAutoPrint = on;
    QPointer<PaymentController> self(this);
    autoPrintDebouncer.run([self, on] {
        if (self)
            runDetached(self->saveAutoPrint(on), QStringLiteral("automatic printing switch"));
    });
    update({QStringLiteral("payment_section")});
}

QCoro::Task<> PaymentController::saveAutoPrint(bool on)
{
    QPointer<PaymentController> self(this);
    if (!outlet)
        co_return;
    Setting setting = outlet->setting.value_or(Setting{});
    setting.isAutoPrint = on;
    outlet->setting = setting;
    const QString outletId = outlet->id;
    const QJsonObject body{{QStringLiteral("setting"), setting.toJson()}};
    // A failed save keeps the switch for this visit; the stored outlet keeps the old setting.
    const Outlet saved = co_await settingCashierRepository.updateSettingDepartment(outletId, body);
    Q_UNUSED(self)
    const QByteArray json = QJsonDocument(saved.toJson()).toJson(QJsonDocument::Compact);
    Preferences::instance()->setString(QStringLiteral("outlet"), QString::fromUtf8(json));
}

void PaymentController::startPrinterRequest(const QString &role)
{
    if (!lastSale)
        return;
    const SalesInvoice sale = *lastSale;
    runDetached(printerRequest(sale, role), QStringLiteral("receipt print"));
}
