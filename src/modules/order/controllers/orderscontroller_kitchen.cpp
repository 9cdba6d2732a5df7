// The step between the cart and the checkout: the kitchen ticket offered, sent to every kitchen
// printer one after the other, and then the payment screen or the held order.
#include "modules/order/controllers/orderscontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/printer/controllers/printercontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcKitchen, "pos.order.kitchen", QtInfoMsg)

const QString kAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");
constexpr int kPrinterSpacingMs = 300;

// The cart line as the kitchen comparison reads a stored order's line.
OrderItems storedLine(const LineItems &line)
{
    OrderItems out;
    if (line.lineNumber && std::floor(*line.lineNumber) == *line.lineNumber)
        out.lineNumber = qint64(*line.lineNumber);
    if (line.parentLineNumber && std::floor(*line.parentLineNumber) == *line.parentLineNumber)
        out.parentLineNumber = qint64(*line.parentLineNumber);
    ProductItems product;
    product.id = line.product.id;
    product.name = line.product.name;
    out.product = product;
    out.quantity = line.quantity;
    out.unitPrice = line.product.unitPrice;
    out.id = line.id;
    out.isReward = line.isReward;
    return out;
}

QString productIdOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}

} // namespace

bool OrdersController::isKitchenPrinter(const PrinterSetting &printer)
{
    const QString type = printer.type.toLower();
    return type == QLatin1String("kitchen") || type == QLatin1String("cashier&kitchen");
}

QList<PrinterSetting> OrdersController::kitchenPrinters() const
{
    QList<PrinterSetting> out;
    for (const PrinterSetting &p : printers) {
        if (isKitchenPrinter(p))
            out.append(p);
    }
    return out;
}

bool OrdersController::hasKitchenPrinter()
{
    const QList<PrinterSetting> stored = DBProvider::db().settingPrinterList();
    const bool found = std::any_of(stored.cbegin(), stored.cend(), &OrdersController::isKitchenPrinter);
    if (!found)
        update({QStringLiteral("payment_section")});
    return found;
}

QCoro::Task<bool> OrdersController::checkAvailablePrinter()
{
    const bool found = hasKitchenPrinter();
    co_return found;
}

SalesInvoice OrdersController::kitchenTicket(const QList<OrderItems> &lines, const QString &number, const QString &date) const
{
    SalesInvoice ticket;
    ticket.dineInTableCode = orderName.trimmed().isEmpty() || !tableId.isEmpty() ? tableCode : orderName;
    ticket.orderType = orderType;
    ticket.customer = neighbours().chosenCustomer().value_or(Contact{});
    ticket.lineItems = lines;
    ticket.number = number;
    ticket.date = date;
    ticket.usedPromos = usedPromos;
    return ticket;
}

QList<OrderItems> OrdersController::checkIfItemsStillSame(const QList<OrderItems> &stored) const
{
    // Each cart line is paired with the stored line it grew from: the same server id, else the
    // same number and item, else (after a renumbering) the same item of the same kind.
    QList<bool> taken(stored.size(), false);
    auto pairOf = [&](const OrderItems &line) -> int {
        const QString id = line.id.value_or(QString());
        const QString item = productIdOf(line);
        auto find = [&](auto &&same) {
            for (int i = 0; i < stored.size(); ++i) {
                if (!taken[i] && same(stored[i]))
                    return i;
            }
            return -1;
        };
        int at = -1;
        if (!id.isEmpty())
            at = find([&](const OrderItems &s) { return s.id.value_or(QString()) == id; });
        if (at < 0)
            at = find([&](const OrderItems &s) { return s.lineNumber == line.lineNumber && productIdOf(s) == item; });
        if (at < 0)
            at = find([&](const OrderItems &s) {
                return productIdOf(s) == item && s.isReward == line.isReward
                       && s.parentLineNumber.has_value() == line.parentLineNumber.has_value();
            });
        if (at >= 0)
            taken[at] = true;
        return at;
    };

    QList<double> added;
    for (const OrderItems &line : items) {
        const int at = pairOf(line);
        added.append(line.quantity - (at >= 0 ? stored[at].quantity : 0));
    }
    constexpr double epsilon = 1e-9;
    QSet<qint64> parentsNeeded;
    for (int i = 0; i < items.size(); ++i) {
        if (added[i] > epsilon && items[i].parentLineNumber)
            parentsNeeded.insert(*items[i].parentLineNumber);
    }
    QList<OrderItems> out;
    for (int i = 0; i < items.size(); ++i) {
        const OrderItems &line = items[i];
        const bool isNeededParent = !line.parentLineNumber && line.lineNumber && parentsNeeded.contains(*line.lineNumber);
        if (added[i] <= epsilon && !isNeededParent)
            continue;
        OrderItems told = line;
        told.quantity = std::max(0.0, added[i]);
        out.append(told);
    }
    return out;
}

QCoro::Task<> OrdersController::confirmPayment(QString type, QString from)
{
    QPointer<OrdersController> self(this);
    if (!editedOrder) {
        const SalesInvoice ticket = kitchenTicket(items, orderNumber, GFunction::getDateNow());
        co_await showPrintKitchenDialog(ticket, type, from);
        co_return;
    }
    // A table order read from the server has no local row: the copy kept in the cart stands in.
    Order stored = *editedOrder;
    try {
        stored = DBProvider::db().getOrderInvoiceById(editedOrder->id);
    } catch (const DbError &) {
        qCDebug(lcKitchen) << "no local row of the held order, compared with the cart's copy";
    }
    QList<OrderItems> storedLines;
    for (const LineItems &line : std::as_const(stored.lineItems))
        storedLines.append(storedLine(line));
    const QList<OrderItems> added = checkIfItemsStillSame(storedLines);
    if (added.isEmpty()) {
        const bool back = from == QLatin1String("summary") && PlatformType::isMobile();
        co_await continueWith(type, back);
        co_return;
    }
    const QString date = editedOrder->date.isEmpty() ? GFunction::getDateNow() : editedOrder->date;
    const SalesInvoice ticket = kitchenTicket(added, stored.number, date);
    co_await showPrintKitchenDialog(ticket, type, from);
}

void OrdersController::startConfirmPayment(const QString &type, const QString &from)
{
    runDetached(confirmPayment(type, from), QStringLiteral("hand-off to payment"));
}

QCoro::Task<> OrdersController::showPrintKitchenDialog(SalesInvoice ticket, QString type, QString from)
{
    Q_UNUSED(from);
    QPointer<OrdersController> self(this);
    const QUrl page(kAlertPage);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("print_order_kitchen"))},
                            {QStringLiteral("message"), QString()},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("skip"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("print"))}};
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!self)
        co_return;
    if (answer.toBool()) {
        if (!kitchenPrinters().isEmpty()) {
            isPrinting = true;
            update({QStringLiteral("payment_section")});
            // The run keeps its own ticket: saving the held order empties the cart meanwhile.
            runDetached(recursivePrinter(ticket), QStringLiteral("kitchen tickets"));
        } else {
            showSnackBarConfigurePrinter();
        }
    }
    co_await continueWith(type, PlatformType::isMobile());
}

QCoro::Task<> OrdersController::continueWith(QString type, bool backAfterPayment)
{
    QPointer<OrdersController> self(this);
    if (type != QLatin1String("pay") && type != QLatin1String("split_bill")) {
        co_await saveTransaction();
        co_return;
    }
    const bool fromList =
        Navigator::instance().currentArgument().toMap().value(QStringLiteral("from_sales_order_list")).toBool();
    const bool split = type == QLatin1String("split_bill");
    if (split)
        divideSplitLines();
    const QVariant argument = QVariantMap{{QStringLiteral("from_sales_order_list"), fromList}};
    co_await Navigator::instance().push(paymentRoute, argument);
    if (!self)
        co_return;
    if (split)
        settleSplitLines();
    if (backAfterPayment)
        Navigator::instance().close();
}

void OrdersController::showSnackBarConfigurePrinter()
{
    const QString text = Lang::t(QStringLiteral("printer_not_detected")) + QStringLiteral("\n")
                         + Lang::t(QStringLiteral("configure_printer"));
    Notifier::instance()->info(text, 5000, Notifier::Action{Lang::t(QStringLiteral("setting")), [] {
                                                              Navigator::instance().go(PrinterController::formRoute);
                                                          }});
}

QCoro::Task<> OrdersController::recursivePrinter(SalesInvoice ticket)
{
    QPointer<OrdersController> self(this);
    for (int next = 0;; ++next) {
        // The printers as they stand at each step.
        const QList<PrinterSetting> kitchen = kitchenPrinters();
        if (next >= kitchen.size())
            break;
        const PrinterSetting printer = kitchen.at(next);
        const QString name = printer.selectedPrinter.namePrinter;
        PrinterController *controller = PrinterController::to();
        try {
            // False: the printer controller has told the cashier once; the next printer still prints.
            const bool printed = co_await controller->printKitchen(ticket, printer);
            if (!printed)
                qCWarning(lcKitchen) << "kitchen ticket not printed on" << name;
        } catch (const std::exception &error) {
            Notifier::instance()->warning(Lang::t(QStringLiteral("failed_to_connect_to_printer"), name));
            qCWarning(lcKitchen) << "Error printer ORDER TICKET" << error.what();
        }
        if (!self)
            co_return;
        co_await Clock::instance()->sleep(kPrinterSpacingMs);
        if (!self)
            co_return;
    }
    isPrinting = false;
    update({QStringLiteral("payment_section")});
}

void OrdersController::setShowAdditionalPay()
{
    showAdditionalPay = !showAdditionalPay;
    update({QStringLiteral("order_section")});
}
