// The actions on one open order: its detail, figures and texts, status changes, delete, the
// hand-off to payment or to the order screen, and printing.
#include "modules/sales-invoice/controllers/salesordercontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/orderneighbours.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QPointer>

namespace {

QVariantMap badge(const QString &label, const char *background, const char *color)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("background"), QString::fromLatin1(background)},
            {QStringLiteral("color"), QString::fromLatin1(color)}};
}

QVariantMap coloured(const QString &text, const char *color)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("color"), QString::fromLatin1(color)}};
}

std::optional<qint64> whole(const std::optional<double> &n)
{
    return n ? std::optional<qint64>(qint64(*n)) : std::nullopt;
}

// A line of the order as a cart line, with the values the figures and the printing read.
OrderItems cartLine(const LineItems &line)
{
    OrderItems item;
    item.lineNumber = whole(line.lineNumber);
    item.parentLineNumber = whole(line.parentLineNumber);
    ProductItems product;
    product.id = line.product.id;
    product.name = line.product.name;
    item.product = product;
    item.quantity = line.quantity;
    item.unitPrice = line.product.unitPrice;
    item.discount = line.discount;
    item.taxes = line.taxes;
    item.status = line.status;
    item.unit = line.unit;
    item.note = line.description;
    return item;
}

double figure(const Order &order, const char *key)
{
    QList<OrderLine> lines;
    for (const OrderItems &item : SalesOrderController::lineItemsToOrderItems(order))
        lines.append(OrderLine::fromJson(item.toJson()));
    return GFunction::finalCalculate(0, lines, 0, QString::fromLatin1(key), false, SalesOrderController::tempServiceFee(order));
}

template<class T>
T *neighbour()
{
    return Container::instance().find<T>();
}

} // namespace

// ---------------------------------------------------------------- the detail

void SalesOrderController::changeDataDetail(int index, const std::optional<Order> &order)
{
    if (!order) {
        clearDetail();
        return;
    }
    QVariantList lines, parents, tempLines;
    for (const LineItems &line : order->lineItems) {
        const QVariantMap item = cartLine(line).toJson().toVariantMap();
        lines.append(item);
        if (!line.parentLineNumber) {
            parents.append(item);
            tempLines.append(line.toJson().toVariantMap());
        }
    }
    QVariantList promos;
    for (const UsedPromo &p : order->usedPromos)
        promos.append(p.toJson().toVariantMap());
    m_detail = QVariantMap{
        {QStringLiteral("index"), index},
        {QStringLiteral("id"), order->id},
        {QStringLiteral("number"), order->number},
        {QStringLiteral("date"), order->date},
        {QStringLiteral("status"), order->status},
        {QStringLiteral("order_type"), order->orderType},
        {QStringLiteral("customer"), order->customer.name},
        {QStringLiteral("table"), getStringOrderType(*order)},
        {QStringLiteral("line_items"), lines},
        {QStringLiteral("parent_line_items"), parents},
        {QStringLiteral("temp_line_items"), tempLines},
        {QStringLiteral("temp_data"), order->toJson().toVariantMap()},
        {QStringLiteral("subtotal"), subtotal(*order)},
        {QStringLiteral("taxes"), tempTotalTax(*order)},
        {QStringLiteral("service_fee_amount"), serviceTax(*order)},
        {QStringLiteral("total"), total(*order)},
        {QStringLiteral("service_fee"), tempServiceFee(*order)},
        {QStringLiteral("used_promos"), promos},
        {QStringLiteral("down_payment"), order->downPayment.status == u"paid" ? order->downPayment.amount : 0.0}};
    emit salesOrderListChanged();
}

void SalesOrderController::changeDataDetail(int index, const QVariantMap &order)
{
    if (order.isEmpty())
        changeDataDetail(index, std::nullopt);
    else
        changeDataDetail(index, std::optional(Order::fromJson(QJsonObject::fromVariantMap(order))));
}

void SalesOrderController::setOrderDetail(const Order &order)
{
    m_orderDetail = order;
    redrawAll();
}

QCoro::Task<Order> SalesOrderController::getOrderById()
{
    QPointer<SalesOrderController> self(this);
    const QString id = m_orderDetail ? m_orderDetail->id : QString();
    Order fresh = co_await m_repository.getOrderById(id);
    if (self) {
        m_orderDetail = fresh;
        emit reservationChanged();
    }
    co_return fresh;
}

// ---------------------------------------------------------------- statuses and texts

QVariantMap SalesOrderController::getDataStatus(const QString &status)
{
    if (status == u"open")
        return badge(QStringLiteral("Menunggu Konfirmasi"), "#F3ECF5", "#9957A7");
    if (status == u"on_process")
        return badge(Lang::t(QStringLiteral("processed")), "#FEF3EC", "#FA8231");
    if (status == u"booked")
        return badge(QStringLiteral("Booked"), "#E7F2F7", "#0F7AAE");
    if (status == u"awaiting_payment")
        return badge(QStringLiteral("Awaiting Payment"), "#E7F2F7", "#0F7AAE");
    if (status == u"canceled")
        return badge(Lang::t(QStringLiteral("canceled")), "#FFF1F1", "#FF6B6B");
    if (status == u"finished")
        return badge(QStringLiteral("Dibayar"), "#EAF9F1", "#20BF6B");
    QString label = status;
    label.replace(u'_', u' ');
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    // A blank status shows no badge.
    return badge(label.trimmed().isEmpty() ? QString() : label, "#EBF5FB", "#2D98DA");
}

bool SalesOrderController::showButtonAction(const QString &status)
{
    return status != u"booked" && status != u"finished" && status != u"paid" && status != u"expired";
}

QString SalesOrderController::setLabelConfirmation(const QString &status)
{
    if (status == u"open")
        return QStringLiteral("Konfirmasi Sekarang");
    if (status == u"on_process")
        return QStringLiteral("Bayar Sekarang");
    if (status == u"finished")
        return QStringLiteral("Cetak Pesanan");
    return QString();
}

QVariantMap SalesOrderController::getProductStatus(const QString &lineStatus)
{
    if (lineStatus == u"open")
        return coloured(QStringLiteral("Open"), "#20BF6B");
    if (lineStatus == u"on_process")
        return coloured(QStringLiteral("Di Proses"), "#FA8231");
    if (lineStatus == u"awaiting_reserved")
        return coloured(QStringLiteral("Siap disajikan"), "#20BF6B");
    if (lineStatus == u"canceled")
        return coloured(QStringLiteral("Di Batalkan"), "#CF3474");
    return coloured(QStringLiteral("Sudah disajikan"), "#20BF6B");
}

QVariantMap SalesOrderController::customWidgetEditByStatus(const QString &lineStatus)
{
    auto banner = [](const char *text, const char *icon, const char *color) {
        QVariantMap m = coloured(QString::fromLatin1(text), color);
        m.insert(QStringLiteral("icon"), QString::fromLatin1(icon));
        return m;
    };
    if (lineStatus == u"on_process")
        return banner("Siap Sajikan", "serving", "#20BF6B");
    if (lineStatus == u"awaiting_reserved")
        return banner("Disajikan", "serving", "#20BF6B");
    if (lineStatus == u"open")
        return banner("Proses", "kitchen", "#2D98DA");
    return banner("Proses", "", "");
}

QString SalesOrderController::setBgColorEdit(const QString &lineStatus)
{
    if (lineStatus == u"open")
        return QStringLiteral("#C5E2F4");
    if (lineStatus == u"on_process")
        return QStringLiteral("#E8F8F0");
    return QStringLiteral("#FFFFFF");
}

bool SalesOrderController::showSilder(const QString &orderStatus, const QString &lineStatus)
{
    if (orderStatus == u"paid" || orderStatus == u"expired" || orderStatus == u"finished")
        return false;
    return lineStatus != u"canceled" && lineStatus != u"finished" && !lineStatus.isEmpty();
}

QString SalesOrderController::getStringOrderType(const Order &order)
{
    if (order.orderType == u"free_table" || order.dineInTables.isEmpty())
        return order.dineInTableCode;
    return order.dineInTables.first().name;
}

QVariantMap SalesOrderController::getOrderType(const QString &orderType, const Order &order)
{
    const QString table = order.dineInTables.isEmpty() ? order.dineInTableCode : order.dineInTables.first().name;
    const QString inParentheses = table.isEmpty() ? QString() : QStringLiteral("(") + table + QStringLiteral(")");
    if (orderType == u"free_table")
        return coloured(QStringLiteral("Free Table (") + order.dineInTableCode + QStringLiteral(")"), "#20BF6B");
    if (orderType == u"dine_in")
        return coloured(QStringLiteral("Dine In ") + inParentheses, "#2D98DA");
    if (orderType == u"take_away")
        return coloured(QStringLiteral("Take Away ") + inParentheses, "#FA8231");
    if (orderType == u"reservation")
        return coloured(QStringLiteral("Reservation"), "blue");
    return coloured(QStringLiteral("-"), "blue");
}

QString SalesOrderController::getOrderTypeText(const std::optional<QString> &orderType)
{
    if (!orderType)
        return QStringLiteral("-");
    QStringList words = orderType->split(u'_').join(u' ').split(u' ');
    for (QString &w : words) {
        if (!w.isEmpty())
            w = w.left(1).toUpper() + w.mid(1).toLower();
    }
    return words.join(u' ');
}

// Icon names are the kit's (Icon.qml draws only those it has).
QVariantMap SalesOrderController::getCircleIcon(const QString &orderType)
{
    auto icon = [](const char *name, const char *color, const char *background) {
        return QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(name)},
                           {QStringLiteral("color"), QString::fromLatin1(color)},
                           {QStringLiteral("background"), QString::fromLatin1(background)}};
    };
    if (orderType == u"free_table")
        return icon("deck", "#20BF6B", "#EAF9F1");
    if (orderType == u"dine_in")
        return icon("restaurant", "yellow", "#EBF5FB");
    if (orderType == u"take_away")
        return icon("delivery", "#FA8231", "#FEF3EC");
    return icon("ban", "blue", "palegreen");
}

// ---------------------------------------------------------------- figures

QList<OrderItems> SalesOrderController::lineItemsToOrderItems(const Order &order)
{
    QList<OrderItems> out;
    for (const LineItems &line : order.lineItems) {
        if (line.status != u"canceled")
            out.append(cartLine(line));
    }
    return out;
}

double SalesOrderController::tempServiceFee(const Order &order)
{
    for (const OtherOrders &other : order.others) {
        if (other.description.toLower().contains(QLatin1String("servicecharge")))
            return other.amount == 0 ? 0.0 : other.exchangeRate;
    }
    return 0;
}

double SalesOrderController::subtotal(const Order &order)
{
    return figure(order, "subTotal");
}

double SalesOrderController::tempTotalTax(const Order &order)
{
    return figure(order, "getTotalTax");
}

double SalesOrderController::serviceTax(const Order &order)
{
    return figure(order, "serviceTax");
}

double SalesOrderController::total(const Order &order)
{
    return figure(order, "total");
}

// ---------------------------------------------------------------- status changes and delete

QCoro::Task<> SalesOrderController::chooseButtonAction(Order order, QString action)
{
    // Cancelling or deleting an open order must never send it to the kitchen.
    if (action == u"canceled") {
        const std::optional<QString> canceled = QStringLiteral("canceled");
        co_await setStatusOrder(order, canceled);
    } else if (action == u"delete" && order.status != u"on_process") {
        co_await deleteOrder(order);
    } else if (order.status == u"open") {
        co_await setStatusOrder(order);
    } else {
        co_await toTransactionOrder(order);
    }
}

void SalesOrderController::reloadDetached()
{
    runDetached(
        [](QPointer<SalesOrderController> self) -> QCoro::Task<> {
            const QueryParam page = firstPage();
            if (self)
                co_await self->getApi(page);
        }(this),
        QStringLiteral("order list reload"));
}

QCoro::Task<> SalesOrderController::setStatusOrder(Order order, std::optional<QString> status)
{
    QPointer<SalesOrderController> self(this);
    m_isLoadingActionId = order.number;
    emit salesOrderListChanged();
    emit reservationChanged();
    try {
        Order answer = co_await m_repository.changeStatusOrder(order, status);
        if (!self)
            co_return;
        if (m_orderPage) {
            for (Order &o : m_orderPage->results) {
                if (o.id == answer.id)
                    o = answer;
            }
        }
        m_orderDetail = answer;
    } catch (...) {
        if (self) {
            try {
                throw;
            } catch (const ServerError &e) {
                Notifier::instance()->warning(e.error().message);
            } catch (...) {
            }
            m_isLoadingActionId.clear();
            emit salesOrderListChanged();
            emit reservationChanged();
        }
        throw;
    }
    m_isLoadingActionId.clear();
    clearDetail();
    reloadDetached();
    emit salesOrderListChanged();
    emit reservationChanged();
}

QCoro::Task<> SalesOrderController::changeStatusProductItem(LineItems line, QString orderId, QString status)
{
    QPointer<SalesOrderController> self(this);
    if (status == u"canceled")
        m_cancelingLineId = line.id;
    else if (status == u"finished")
        m_finishingLineId = line.id;
    else
        m_processingLineId = line.id;
    redrawAll();
    std::exception_ptr failure;
    try {
        co_await m_repository.changeStatusProductItem(line, orderId, status);
        if (self)
            reloadDetached();
    } catch (const ServerError &e) {
        Notifier::instance()->warning(e.error().message);
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        m_cancelingLineId.clear();
        m_processingLineId.clear();
        m_finishingLineId.clear();
        redrawAll();
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> SalesOrderController::deleteOrder(Order order)
{
    QPointer<SalesOrderController> self(this);
    m_isLoadingActionId = order.number;
    emit salesOrderListChanged();
    emit reservationChanged();
    std::exception_ptr failure;
    try {
        co_await m_repository.deleteAPIOrder(order.id);
    } catch (const ServerError &e) {
        Notifier::instance()->warning(e.error().message);
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    m_isLoadingActionId.clear();
    if (!failure) {
        clearDetail();
        reloadDetached();
    }
    emit salesOrderListChanged();
    emit reservationChanged();
    if (failure)
        std::rethrow_exception(failure);
}

// ---------------------------------------------------------------- hand-off

QCoro::Task<> SalesOrderController::toTransactionOrder(Order order)
{
    QPointer<SalesOrderController> self(this);
    order.lineItems.removeIf([](const LineItems &line) { return line.status == u"canceled"; });
    if (OrderCheckout *checkout = neighbour<OrderCheckout>())
        checkout->setOrderData(order);
    if (OrderCart *cart = neighbour<OrderCart>())
        runDetached(cart->setParamsIntoValueTransaction(order), QStringLiteral("order into the cart"));
    const QString payment = QStringLiteral("/payment");
    co_await Navigator::instance().push(payment);
    if (!self)
        co_return;
    reloadDetached();
    if (OrderCart *cart = neighbour<OrderCart>())
        cart->clearLines();
}

QCoro::Task<> SalesOrderController::toOrderView(Order order)
{
    if (OrderCart *cart = neighbour<OrderCart>()) {
        co_await cart->setParamsIntoValueTransaction(order);
        cart->setKeepOrderType(true);
    }
    Navigator::instance().go(QStringLiteral("/order"));
}

// ---------------------------------------------------------------- printing

void SalesOrderController::printOrder(const QVariantMap &order)
{
    const Order o = Order::fromJson(QJsonObject::fromVariantMap(order));
    if (Config::appKey() == Config::restaurantAppKey)
        modalChoosePrinter(o);
    else
        convertDataToInvoice(o, QStringLiteral("cashier"));
}

void SalesOrderController::modalChoosePrinter(const Order &order)
{
    auto choice = [](const char *label, const char *role) {
        return QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)}, {QStringLiteral("role"), QString::fromLatin1(role)}};
    };
    emit printerKindRequested(order.toJson().toVariantMap(),
                              {choice("Kitchen", "kitchen"), choice("Cashier", "cashier"),
                               choice("Kitchen And Cashier", "cashier&kitchen")});
}

SalesInvoice SalesOrderController::orderAsInvoice(const Order &order)
{
    SalesInvoice sale;
    Contact customer;
    customer.name = QStringLiteral("Pelanggan");
    sale.customer = customer;
    sale.number = order.number;
    sale.date = order.date;
    for (const LineItems &line : order.lineItems)
        sale.lineItems.append(cartLine(line));
    sale.usedPromos = order.usedPromos;
    return sale;
}

void SalesOrderController::convertDataToInvoice(const Order &order, const QString &role)
{
    runDetached(printerRequest(orderAsInvoice(order), role), QStringLiteral("order print"));
}

void SalesOrderController::convertDataToInvoice(const QVariantMap &order, const QString &role)
{
    convertDataToInvoice(Order::fromJson(QJsonObject::fromVariantMap(order)), role);
}

QCoro::Task<> SalesOrderController::printerRequest(SalesInvoice invoice, QString role)
{
    QPointer<SalesOrderController> self(this);
    std::optional<QString> receipt;
    const QJsonObject outlet = Json::parseObject(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8());
    for (const QJsonValue &f : outlet.value(QStringLiteral("other_fields")).toArray()) {
        if (f.toObject().value(QStringLiteral("key")).toString() == u"receipt")
            receipt = f.toObject().value(QStringLiteral("value")).toVariant().toString();
    }
    m_isPrinting = true;
    emit updated();
    std::exception_ptr failure;
    try {
        std::optional<PrinterSetting> chosen;
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList()) {
            // Roles match exactly: a kitchen request never goes to a "cashier&kitchen" printer.
            if (p.type == role) {
                chosen = p;
                break;
            }
        }
        if (!chosen) {
            showSnackBarConfigurePrinter();
        } else if (!chosen->selectedPrinter.namePrinter.isEmpty() || !chosen->selectedPrinter.ip.isEmpty() ||
                   !chosen->selectedPrinter.vendorId.isEmpty()) {
            const PrinterSetting printer = *chosen;
            co_await PrinterController::to()->printTrx(invoice, printer);
        } else {
            const PrinterSetting printer = *chosen;
            co_await printWifiRequest(printer, receipt);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        m_isPrinting = false;
        emit updated();
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> SalesOrderController::printWifiRequest(PrinterSetting printer, std::optional<QString> receipt)
{
    // The network request behind these steps sends nothing (a stored printer always has a device).
    Q_UNUSED(receipt)
    const QString role = printer.type.toLower();
    if (role == u"cashier" || role == u"cashier&kitchen")
        PrinterController::to()->printWifiRequest();
    if (role == u"kitchen" || role == u"cashier&kitchen")
        PrinterController::to()->printWifiRequest();
    co_return;
}

void SalesOrderController::showSnackBarConfigurePrinter()
{
    const QString title = QStringLiteral("No Printer detected");
    const QString message = QStringLiteral("Please configure your Printer");
    emit printerWarning(title, message);
    Notifier::instance()->info(title + QStringLiteral("\n") + message, 5000,
                               Notifier::Action{QStringLiteral("Setting"), [] { PrinterController::to()->addPrinter(); }});
}

// ---------------------------------------------------------------- for QML

void SalesOrderController::startChooseButtonAction(const QVariantMap &order, const QString &action)
{
    runDetached(chooseButtonAction(Order::fromJson(QJsonObject::fromVariantMap(order)), action), QStringLiteral("order action"));
}

void SalesOrderController::startChangeStatusProductItem(const QVariantMap &line, const QString &orderId, const QString &status)
{
    runDetached(changeStatusProductItem(LineItems::fromJson(QJsonObject::fromVariantMap(line)), orderId, status),
                QStringLiteral("order line status"));
}

void SalesOrderController::startGetOrderById()
{
    runDetached(
        [](QPointer<SalesOrderController> self) -> QCoro::Task<> {
            if (self)
                co_await self->getOrderById();
        }(this),
        QStringLiteral("order detail again"));
}

void SalesOrderController::startToOrderView(const QVariantMap &order)
{
    runDetached(toOrderView(Order::fromJson(QJsonObject::fromVariantMap(order))), QStringLiteral("order into the order screen"));
}
