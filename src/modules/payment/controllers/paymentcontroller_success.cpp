#include "modules/payment/controllers/paymentcontroller.h"

#include "core/analytics/analytic.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <cmath>

// The sale-success dialogs and what their actions lead to.

const QString PaymentController::landscapeSuccessPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Payment/ModalTransactionSuccessLandscape.qml");
const QString PaymentController::portraitSuccessPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Payment/ModalSuccessPortrait.qml");
const QString PaymentController::finishTourPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Payment/ModalFinishTransactionTour.qml");

namespace {

Q_LOGGING_CATEGORY(lcSuccess, "pos.payment.success", QtInfoMsg)

// A split part leaves its held order open; only the last part finishes it.
bool heldOrderFinished(const QString &orderId)
{
    try {
        return DBProvider::db().getOrderInvoiceById(orderId).status == QLatin1String("finished");
    } catch (const std::exception &) {
        return false;
    }
}

bool routeFlag(const QVariant &argument, const QString &key)
{
    return argument.toMap().value(key).toBool();
}

} // namespace

double PaymentController::shownAmount(bool isReceivableSale, bool landscape, double deficient, double tendered,
                                      double cashLine)
{
    if (isReceivableSale)
        return landscape ? std::abs(deficient) : deficient;
    return std::max(0.0, tendered - cashLine);
}

QUrl PaymentController::successPage(const SuccessState &state)
{
    return QUrl(state.landscape ? landscapeSuccessPage : portraitSuccessPage);
}

QVariantMap PaymentController::successProperties(const SuccessState &state, double totalPaid, double shown,
                                                 bool hasLabelPrinter)
{
    QVariantMap properties{{QStringLiteral("isReceivableSale"), state.isReceivableSale},
                           {QStringLiteral("totalPaid"), totalPaid},
                           {QStringLiteral("shownAmount"), shown},
                           {QStringLiteral("sale"), state.sale.toJson().toVariantMap()}};
    // Only the landscape dialog has a label-print action.
    if (state.landscape)
        properties.insert(QStringLiteral("hasLabelPrinter"), hasLabelPrinter);
    return properties;
}

QCoro::Task<> PaymentController::showModalSuccess(SalesInvoice sale, bool isReceivableSale)
{
    QPointer<PaymentController> self(this);
    MixPanelAnalytic::event({{QStringLiteral("event"), QStringLiteral("Show")}});
    const bool hasLabelPrinter = checkAvailablePrinter();
    const QVariant argument = Navigator::instance().currentArgument();

    SuccessState state;
    state.kind = SuccessKind::Checkout;
    state.sale = sale;
    state.fromSalesOrderList = routeFlag(argument, QStringLiteral("from_sales_order_list"));
    state.fromGetStarted = routeFlag(argument, QStringLiteral("isFromGetStarted"));
    state.isReceivableSale = isReceivableSale;
    state.landscape = Device::instance()->landscape();
    success = state;

    const double shown = shownAmount(isReceivableSale, state.landscape, sumDeficient(), cashTendered,
                                     cashPayment ? cashPayment->amountOrigin : 0);
    const QVariantMap properties = successProperties(state, sumTotalPayment(), shown, hasLabelPrinter);
    const QUrl page = successPage(state);
    const QVariant result = co_await Navigator::instance().showDialog(page, properties);
    if (!self)
        co_return;
    // "transaksi" (the preview) and "printer" (the printer page) keep checkout for the reopening.
    if (!result.toString().isEmpty())
        co_return;
    const SuccessState closed = success;
    const QPointer<OrdersController> orders(ordersController);
    const bool clearCart = true;
    const bool fromSalesOrderList = closed.fromSalesOrderList;
    co_await backTransaction(clearCart, fromSalesOrderList);
    // Leaving checkout may have ended this controller; what follows does not need it.
    if (self)
        isCompleting = false; // the reset for a new transaction frees the pay guard
    if (closed.newTransaction)
        finishNewTransaction(closed, orders);
}

void PaymentController::decreaseCountOrder(const SalesInvoice &sale)
{
    // Only a held order that the sale finished leaves the open orders, and each sale counts once.
    if (sale.order.id.isEmpty() || sale.id == countLoweredForSale || !heldOrderFinished(sale.order.id))
        return;
    countLoweredForSale = sale.id;
    Preferences *prefs = Preferences::instance();
    const QString key = QStringLiteral("count_orders");
    if (!prefs->contains(key))
        return;
    prefs->setInt(key, std::max<qint64>(0, prefs->getInt(key) - 1));
}

void PaymentController::successPreview(bool landscape)
{
    Q_UNUSED(landscape)
    const SalesInvoice sale = success.sale;
    if (success.kind == SuccessKind::Checkout)
        decreaseCountOrder(sale);
    // The dialog closes on every layout and opens again when the detail page is left.
    Navigator::instance().close(QStringLiteral("transaksi"));
    runDetached(redirectDetailTransaksi(sale), QStringLiteral("sale detail from the success dialog"));
}

void PaymentController::successNewTransaction(bool landscape, bool fromButton)
{
    if (fromButton) {
        ProductDiscountController::to()->clear();
        if (landscape)
            isPaying = false;
    }
    if (success.kind == SuccessKind::Qris) {
        success.newTransaction = true;
        Navigator::instance().close();
        return;
    }
    if (landscape && promoDataController)
        promoDataController->setIsPanelPromoTourClosed(
            Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed"), false));
    decreaseCountOrder(success.sale);
    success.newTransaction = true;
    Navigator::instance().close();
}

void PaymentController::finishNewTransaction(const SuccessState &state, QPointer<OrdersController> orders)
{
    if (state.kind == SuccessKind::Checkout) {
        // backTransaction has reset checkout (split-aware) and warned of stock errors already.
        if (state.landscape && PlatformType::isDesktop() && orders)
            orders->recalculatePrice();
        // From the open-orders list a phone goes on to the order screen once checkout is left,
        // with nothing but the home screen beneath it.
        if (!state.landscape && state.fromSalesOrderList)
            Navigator::instance().clearAndPush(QStringLiteral("/order"), {},
                                               [](const QString &name) { return name == QLatin1String("/home"); });
        // On the desktop checkout stays open for the list (backTransaction does not leave it): the
        // new sale starts on the order screen the list was opened from, as after any sale.
        if (state.landscape && state.fromSalesOrderList && PlatformType::isDesktop()) {
            const QString order = QStringLiteral("/order");
            Navigator &nav = Navigator::instance();
            if (nav.stackNames().contains(order))
                nav.closeUntil([&order](const QString &name) { return name == order; });
            else
                nav.clearAndPush(order, {}, [](const QString &name) { return name == QLatin1String("/home"); });
        }
    }
    // The order screen's settings once the event loop has turned, then the tour's end.
    const bool fromGetStarted = state.kind == SuccessKind::Checkout && state.fromGetStarted;
    QObject *context = orders ? static_cast<QObject *>(orders.data()) : QCoreApplication::instance();
    Clock::instance()->singleShot(0, context, [orders, fromGetStarted] {
        runDetached(reloadAfterNewTransaction(orders, fromGetStarted), QStringLiteral("order settings after a sale"));
    });
}

QCoro::Task<> PaymentController::reloadAfterNewTransaction(QPointer<OrdersController> orders, bool fromGetStarted)
{
    // The tour ends whether or not the settings could be read again.
    try {
        if (orders)
            co_await orders->getPrefs();
    } catch (const std::exception &e) {
        qCWarning(lcSuccess) << "order settings after a sale:" << e.what();
    }
    // The checklist's order screen keeps its argument for every later sale; the journey ends once.
    const QString completed = QStringLiteral("isGetStartedCompleted");
    if (!fromGetStarted || Preferences::instance()->getBool(completed))
        co_return;
    Preferences::instance()->setBool(completed, true);
    handleModalFinishTour();
}

QCoro::Task<> PaymentController::redirectDetailTransaksi(SalesInvoice sale)
{
    QPointer<PaymentController> self(this);
    qCDebug(lcSuccess).noquote() << QJsonDocument(sale.toJson()).toJson(QJsonDocument::Compact);
    if (salesInvoiceController) {
        // Checkout's preview is never titled as a transaction detail, whatever the list left set.
        salesInvoiceController->setDetailTransaction(false);
        salesInvoiceController->changeValueObjectPrinter(sale);
    }
    const QString route = QStringLiteral("/sales_invoice_detail");
    const QVariant argument = sale.toJson().toVariantMap();
    co_await Navigator::instance().push(route, argument);
    if (!self)
        co_return;
    const bool receivable = sumDeficient() < 0;
    co_await showModalSuccess(sale, receivable);
}

void PaymentController::handleModalFinishTour()
{
    const QUrl page(finishTourPage);
    runDetached(
        [](QUrl p) -> QCoro::Task<> {
            const QVariant result = co_await Navigator::instance().showDialog(p);
            if (result.toString() != QLatin1String("home"))
                co_return;
            // A download of its own, which sets and clears the sync flag itself.
            runDetached(Sync::onlineFirst(), QStringLiteral("download after the first sale"));
            if (DrawerHost *drawer = DrawerHost::get())
                drawer->selectedItems(0, false);
            Navigator::instance().replace(QStringLiteral("/home"));
        }(page),
        QStringLiteral("first-sale tour sheet"));
}
