#include "modules/payment/controllers/paymentcontroller.h"

// Completing a sale: the pay action and its guard, the sale built from the cart and the payment
// lines, stored on the device before anything tells the cashier it is done.

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "sync/upload.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr int kWarningMs = 1300;

bool isChildOf(const OrderItems &line, qint64 parent)
{
    return line.parentLineNumber && *line.parentLineNumber == parent;
}

// Drops the parent line of that number with its child lines.
void dropLine(QList<OrderItems> &lines, qint64 number)
{
    lines.removeIf([number](const OrderItems &l) {
        return (!l.parentLineNumber && l.lineNumber == number) || isChildOf(l, number);
    });
}

// The cart's lines once the paid split lines and their add-ons are gone, ordered and capped as the
// cart keeps them: what a held order keeps after a part of its bill is paid.
QList<OrderItems> unpaidLines(QList<OrderItems> lines, const QList<OrderItems> &paid)
{
    for (const OrderItems &line : paid) {
        if (line.parentLineNumber || !line.lineNumber)
            continue;
        dropLine(lines, *line.lineNumber);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const OrderItems &a, const OrderItems &b) {
        return a.lineNumber.value_or(0) < b.lineNumber.value_or(0);
    });
    for (OrderItems &line : lines)
        OrdersController::capLineDiscount(line);
    return lines;
}

// The paid split lines leave the cart by their own numbers (the sale holds renumbered copies).
void removePaidSplitLines(OrdersController &cart, const QList<OrderItems> &paid)
{
    for (const OrderItems &line : paid) {
        if (line.parentLineNumber || !line.lineNumber)
            continue;
        const qint64 number = *line.lineNumber;
        int shownAt = -1;
        for (int i = 0; i < cart.summaryItems.size(); ++i) {
            if (!cart.summaryItems[i].parentLineNumber && cart.summaryItems[i].lineNumber == number) {
                shownAt = i;
                break;
            }
        }
        dropLine(cart.items, number);
        cart.addSumaryOrder();
        if (shownAt >= 0)
            cart.neighbours().summaryRemoved(shownAt);
    }
    cart.recalculatePrice();
    cart.update({QStringLiteral("order_section")});
}

// The held order once this sale is stored: finished, or keeping the unpaid rest of a split bill.
Order heldOrderAfter(Order held, const OrdersController *cart, const QList<OrderItems> &paidSplit)
{
    const QList<OrderItems> rest = cart && !paidSplit.isEmpty() ? unpaidLines(cart->items, paidSplit) : QList<OrderItems>{};
    // Either way the order's new state waits to go up, stored with the sale: the server closes
    // it (or keeps the rest open) only when the order upload sends it.
    held.isEdit = held.isSynced() || held.isEdited();
    held.synced = false;
    if (rest.isEmpty()) {
        held.status = QStringLiteral("finished");
        return held;
    }
    // A part of the bill: the held order keeps the unpaid lines and goes up again.
    held.lineItems.clear();
    QList<OrderLine> restLines;
    for (const OrderItems &line : rest) {
        held.lineItems.append(OrdersController::toOrderLine(line));
        restLines.append(OrderLine::fromJson(line.toJson()));
    }
    const double rate = cart->serviceChargeRate;
    held.totalAmount = GFunction::finalCalculate(0, restLines, 0, QStringLiteral("total"), true, rate);
    held.subtotal = GFunction::finalCalculate(0, restLines, 0, QStringLiteral("subTotal"), true, rate);
    return held;
}

// The lines a sale of this checkout would hold: a split bill's part, else the cart's.
bool sellsLines(const OrdersController *cart, const QList<OrderItems> *payItems)
{
    if (cart && !cart->splitItems.isEmpty())
        return true;
    return payItems && !payItems->isEmpty();
}

QString primaryEmail(const std::optional<Contact> &customer)
{
    if (!customer)
        return {};
    for (const Emails &e : customer->emails) {
        if (e.isPrimary)
            return e.value;
    }
    return {};
}

} // namespace

QCoro::Task<> PaymentController::payNow()
{
    if (isCompleting)
        co_return;
    isCompleting = true;
    // A negative total is never a sale, whatever brought it there (a discount, a down payment
    // larger than the rest): the held order stays as it is.
    if (total < 0) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("total_cannot_be_negative")), kWarningMs);
        isCompleting = false;
        co_return;
    }
    if (!canPay()) {
        isCompleting = false;
        co_return;
    }
    const double amount = total;
    co_await pay(amount);
}

void PaymentController::pressPay()
{
    isPaying = true;
    update({QStringLiteral("payment_section")});
    if (!canPay() || isCompleting)
        return;
    runDetached(payNow(), QStringLiteral("pay"));
}

QCoro::Task<> PaymentController::pay(double amount)
{
    QPointer<PaymentController> self(this);
    OrdersController *cart = ordersController;
    // A sale with no lines is no sale: nothing is stored, printed or sent, and no drawer opens
    // (a checkout left open under another one's finished sale has an empty cart).
    if (!sellsLines(cart, payItems)) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("please_choose_product")), kWarningMs);
        isCompleting = false;
        co_return;
    }
    const QList<OrderItems> paidSplit = cart ? cart->splitItems : QList<OrderItems>{};

    SalesInvoice sale;
    std::optional<Order> held;
    std::exception_ptr failure;
    try {
        sale = co_await paymentOrder(amount);
        if (!self)
            co_return;
        if (order)
            held = heldOrderAfter(*order, cart, paidSplit);
        // The sale and its held order's new state are one write: a stored sale never leaves its
        // held order open for a second payment.
        co_await paymentRepository.postLocalTransaction(sale, held);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    const bool isReceivableSale = sale.receivable > 0;
    if (failure) {
        // Nothing has left the cart or checkout: the cashier can pay again.
        qCWarning(lcApp).noquote() << "sale not stored:" << failureText(failure);
        Notifier::instance()->warning(Lang::t(QStringLiteral("failed_to_store_sale")), kWarningMs);
        isCompleting = false;
        co_return;
    }

    // Stored: now the paid split lines leave the cart and the held order follows.
    if (cart && !paidSplit.isEmpty())
        removePaidSplitLines(*cart, paidSplit);
    if (held)
        order = held;
    if (cart)
        cart->saleStored(held);

    if (isAutoPrint) {
        const QString role = QStringLiteral("cashier");
        runDetached(printerRequest(sale, role, true), QStringLiteral("automatic receipt"));
    }
    std::optional<Contact> customer;
    if (contactsController)
        customer = contactsController->choosedCustomer();
    receiptEmailField = primaryEmail(customer);
    update();
    runDetached(showModalSuccess(sale, isReceivableSale), QStringLiteral("success dialog"));
    // On the next turn of the event loop: the upload reads every waiting sale back first, and the
    // press should end with the sale stored and the dialog on its way.
    QMetaObject::invokeMethod(
        this,
        [heldChanged = held.has_value()] {
            runDetached(Upload::postLocalTransaction(), QStringLiteral("invoice upload"));
            if (heldChanged)
                runDetached(Upload::postLocalOrderTransaction(), QStringLiteral("upload of held orders"));
            runDetached(Sync::runSet(QStringLiteral("product_catalogs")), QStringLiteral("products download"));
        },
        Qt::QueuedConnection);
}

QCoro::Task<SalesInvoice> PaymentController::paymentOrder(double amount)
{
    // The figures are read again from the current inputs.
    recalculate();
    OrdersController *cart = ordersController;
    const double balance = sumDeficient();

    SalesInvoice sale;
    sale.id = GFunction::generateCodeUUID();
    sale.synced = false;
    sale.isEdit = false;
    sale.type = QStringLiteral("sales_invoices");
    sale.status = QStringLiteral("approved");
    sale.paymentStatus = QStringLiteral("paid");
    if (contactsController && contactsController->choosedCustomer())
        sale.customer = *contactsController->choosedCustomer();
    // A part of a split bill is a sale of its own and never takes the held order's number: the
    // order keeps it for the unpaid rest, and the server takes one number for one sale only.
    const bool splitPart = cart && !cart->splitItems.isEmpty();
    if (order && !splitPart)
        sale.number = order->number;
    else if (cart)
        sale.number = cart->orderNumber;
    if (sale.number.isEmpty() || (order && splitPart && sale.number == order->number))
        sale.number = GFunction::getOrderCode(outlet ? outlet->code : QString());
    sale.date = GFunction::getDateNow();
    sale.time = GFunction::getTimeNow();
    sale.description = note;
    sale.isRecalculated = true;

    if (cart) {
        sale.orderType = cart->orderType;
        const bool tableChosen = !cart->tableId.isEmpty();
        sale.dineInTableCode = cart->orderName.trimmed().isEmpty() || tableChosen ? cart->tableCode : cart->orderName;
        if (tableChosen) {
            DineInTables table;
            table.id = cart->tableId;
            table.name = cart->tableName;
            sale.dineInTables = {table};
        }
        sale.usedPromos = cart->usedPromos;
        if (!cart->splitItems.isEmpty()) {
            // A part of a split bill is a bill of its own, numbered from 1; the cart keeps its numbers.
            QList<OrderItems> copies = cart->splitItems;
            sale.lineItems = cart->reconstructorLineNumberPerItems(copies);
        } else if (payItems) {
            sale.lineItems = *payItems;
        }
    }

    if (!discountText.isEmpty()) {
        FinalDiscount fd;
        fd.rate = finalDiscountRate;
        fd.amount = finalDiscountAmount;
        fd.inputType = discountSymbol == GFunction::getCurrencySymbol() ? QStringLiteral("amount") : QStringLiteral("rate");
        fd.type = finalDiscountType;
        sale.finalDiscount = fd;
    }

    if (!otherCostText.isEmpty()) {
        OtherOrders other;
        const double cost = otherCostText.toDouble();
        other.amount = cost;
        other.amountOrigin = cost;
        // Its share of the total in percent; a total of 0 leaves no share rather than a division by 0.
        other.exchangeRate = total != 0 ? cost / total * 100 : 0;
        sale.others.append(other);
    }
    const QString serviceAccount =
        outlet && outlet->setting ? outlet->setting->serviceCharge.account.id : QString();
    if (!serviceAccount.isEmpty() && !serviceRateText.isEmpty() && serviceRateText != u"0") {
        OtherOrders service;
        Account account;
        account.id = serviceAccount;
        service.account = account;
        service.amount = serviceCharge;
        service.amountOrigin = serviceCharge;
        service.exchangeRate = serviceRateText.toDouble();
        service.description = QStringLiteral("servicecharge");
        sale.others.append(service);
    }

    if (cashPayment)
        sale.payments.append(*cashPayment);
    sale.payments.append(edcPayments);
    sale.payments.append(otherPayments);
    if (balance < 0) {
        PaymentOrders receivable;
        receivable.isCash = false;
        receivable.account = AccountItems{QString(), QStringLiteral("Piutang Usaha")};
        receivable.amountOrigin = std::abs(balance);
        sale.payments.append(receivable);
        sale.receivable = std::abs(balance);
        sale.receivableOrigin = std::abs(balance);
    }
    const double cashLine = cashPayment ? cashPayment->amountOrigin : 0;
    sale.posPaymentAmount = cashTendered > cashLine ? cashTendered : 0;
    if (order)
        sale.orders = {*order};
    if (warehouse)
        sale.warehouse = *warehouse;
    if (outlet)
        sale.department = outlet->toJson();
    sale.totalAmount = total;
    sale.totalAmountOrigin = total;

    if (downPayment != 0) {
        PaymentOrders paidBefore;
        paidBefore.isCash = true;
        paidBefore.amountOrigin = downPayment;
        sale.payments.append(paidBefore);
        if (order)
            sale.downPayment = order->downPayment;
        if (amount > total - downPayment)
            sale.posPaymentAmount = amount;
    }

    lastSale = sale;
    co_return sale;
}
