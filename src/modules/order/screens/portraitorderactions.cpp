/*
 * Turns taps on the portrait order screen into calls on the shared controllers and keeps only a
 * busy flag itself. Slots such as pay(), back() and refresh() start a coroutine through
 * runDetached and return without waiting for its result. The coroutines that go on using the cart
 * after a co_await hold it in a QPointer, since it may be destroyed while they are suspended.
 * Where a screen came from travels in the route argument, so it is read before any navigation
 * changes the current route.
 */
#include "modules/order/screens/portraitorderactions.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product/controllers/heldorderfeed.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "records/outlet/cashiermanagement.h"
#include "sync/sync.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace {
// The same question the cart's back guard asks before a cart with lines is dropped.
QVariantMap leaveQuestion()
{
    // The dialog's cancel button means leave and its confirm button means stay, so leave() goes on
    // only with a valid answer that is false. Swapping the two texts here without changing that
    // test would reverse the meaning of both buttons.
    return {{QStringLiteral("title"), Lang::t(QStringLiteral("confirm_unsaved"))},
            {QStringLiteral("message"), Lang::t(QStringLiteral("confirm_navigation"))},
            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("leave_page"))},
            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("stay_on_page"))}};
}

} // namespace

PortraitOrderActions::PortraitOrderActions(QObject *parent)
    : QObject(parent)
{
    // The returned pointers are dropped because only the registration matters here; the methods
    // below look the controllers up again when they need them.
    Container &c = Container::instance();
    OrdersController::to();
    ContactsController::to();
    SalesInvoiceController::to();
    DashboardsController::to();
    ProductDiscountController::to();
    DrawerHost::get();
    c.findOrPut<ProductCategoriesController>();
    c.findOrPut<ModulesGlobalController>();
}

QString PortraitOrderActions::badgeText(int openOrders)
{
    // A negative count is hidden in the same way as 0.
    if (openOrders <= 0)
        return {};
    // 99 is still shown as "99", while 100 and 250 both become "99+".
    if (openOrders >= 100)
        return QStringLiteral("99+");
    return QString::number(openOrders);
}

bool PortraitOrderActions::shiftAllowsPay()
{
    // With the setting off, which is also its default, the stored shift is not read at all.
    Preferences *prefs = Preferences::instance();
    if (!prefs->getBool(QStringLiteral("setOpeningAndClosingBalance"), false))
        return true;
    const QString stored = prefs->getString(QStringLiteral("cashierManagement"));
    // No stored shift counts as none open.
    const QString status =
        stored.isEmpty() ? QString() : CashierManagement::fromJson(Json::parseObject(stored.toUtf8())).status;
    // The comparison is exact: "finished" blocks payment, and any other non-empty status lets it
    // through.
    return !status.isEmpty() && status != u"finished";
}

void PortraitOrderActions::setPayBusy(bool on)
{
    // Setting the same value again emits nothing, so bindings on payBusy run only on a real
    // change.
    if (m_payBusy == on)
        return;
    m_payBusy = on;
    emit payBusyChanged();
}

void PortraitOrderActions::pay()
{
    // The flag spans the shift check and the start of the chosen task, not the task's end, because
    // runDetached is not awaited.
    setPayBusy(true);
    if (shiftAllowsPay())
        runDetached(isItemsExist(), QStringLiteral("portrait pay"));
    else
        if (DrawerHost *drawer = DrawerHost::get())
            runDetached(drawer->handleModalCashier(), QStringLiteral("cashier sheet"));
    setPayBusy(false);
}

bool PortraitOrderActions::routeFlag(const QString &key)
{
    // An argument that is no map turns into an empty one, and a missing key gives an invalid
    // QVariant, so both cases read as false.
    return Navigator::instance().currentArgument().toMap().value(key).toBool();
}

QCoro::Task<> PortraitOrderActions::isItemsExist()
{
    // The promotion match and the new order number come before the checks, so they also happen
    // when the cart turns out empty or has no customer. The match is started but not awaited.
    OrdersController *cart = OrdersController::to();
    runDetached(ProductDiscountController::to()->onChangeCategory(), QStringLiteral("promotions matched again"));
    cart->generateCode();
    if (cart->items.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("please_choose_product")));
        co_return;
    }
    // Slots connected directly to the signal run before the two setters below, so they do not see
    // the new values yet.
    if (!cart->neighbours().chosenCustomer()) {
        emit customerActionRequested();
        cart->neighbours().setFinishTransaction(true);
        cart->neighbours().setTypePayment(QStringLiteral("pay"));
        co_return;
    }
    // The flags are read before the co_await: the current route may change during the printer
    // check, and routeFlag() would then look at another page's argument.
    const QVariantMap arguments{{QStringLiteral("from_sales_order_list"), routeFlag(QStringLiteral("from_sales_order_list"))},
                                {QStringLiteral("isFromGetStarted"), routeFlag(QStringLiteral("isFromGetStarted"))}};
    QPointer<OrdersController> guard(cart);
    const bool kitchen = co_await cart->checkAvailablePrinter();
    if (!guard)
        co_return;
    // Only the payment page receives the route flags; the kitchen path passes just the type "pay".
    if (kitchen)
        co_await cart->confirmPayment(QStringLiteral("pay"));
    else
        Navigator::instance().go(Routes::payment, arguments);
}

void PortraitOrderActions::back()
{
    // This path asks nothing and leaves the cart's lines alone.
    if (routeFlag(QStringLiteral("from_sales_order_list"))) {
        Navigator::instance().close();
        return;
    }
    runDetached(leave(), QStringLiteral("portrait back"));
}

QCoro::Task<> PortraitOrderActions::leave()
{
    // The pointer is tested again only after the dialog, because with an empty cart nothing
    // suspends between here and its last use.
    QPointer<OrdersController> cart(OrdersController::to());
    if (!cart->items.isEmpty()) {
        const QVariant answer =
            co_await Navigator::instance().showDialog(QUrl(OrdersController::alertPage), leaveQuestion());
        // The first button leaves; the second, or no answer, stays.
        if (!cart || !answer.isValid() || answer.toBool())
            co_return;
    }
    cart->clearAllItems();
    if (DrawerHost *drawer = DrawerHost::get())
        drawer->selectedItems(0, false);
    Navigator::instance().replace(Routes::home);
}

void PortraitOrderActions::redirectIntoCartTransaction()
{
    runDetached(reopenHeldOrder(), QStringLiteral("reopen a held order"));
}

QCoro::Task<> PortraitOrderActions::reopenHeldOrder()
{
    // Both pointers are needed after the pick: the cart is used again, and loadPickedOrder() is
    // called on this object, which may have gone with its screen.
    QPointer<OrdersController> cart(OrdersController::to());
    QPointer<PortraitOrderActions> self(this);
    const bool fromList = routeFlag(QStringLiteral("from_sales_order_list"));
    // A picked order replaces the cart: lines built here are only dropped when the cashier agrees.
    if (!cart->items.isEmpty()) {
        const bool change = co_await cart->confirmChange();
        if (!cart || !change)
            co_return;
    }
    // Turned off again below when nothing was picked; after a pick it stays on while the order is
    // loaded.
    cart->setLoadingSummary(true);
    // The saved-transaction list closes with the picked order's JSON map, or nothing.
    const QVariant picked = co_await Navigator::instance().push(Routes::cartInvoiceView);
    if (!cart || !self)
        co_return;
    const QVariantMap order = picked.toMap();
    if (order.isEmpty()) {
        cart->setLoadingSummary(false);
        co_return;
    }
    // The summary page opens first and the cart is filled behind it, so the page must cope with an
    // order that is still loading.
    Navigator::instance().go(Routes::orderSummary, QVariantMap{{QStringLiteral("from_sales_order_list"), fromList}});
    co_await loadPickedOrder(Order::fromJson(QJsonObject::fromVariantMap(order)));
}

// The order is taken by value so that the coroutine owns its copy; a reference to the caller's
// temporary could dangle after a suspension.
QCoro::Task<> PortraitOrderActions::loadPickedOrder(Order order)
{
    QPointer<OrdersController> cart(OrdersController::to());
    // The promotion engine is fed before the cart is filled, and a false result ends the loading
    // with the cart untouched by this method.
    if (!co_await HeldOrderFeed::feed(ProductDiscountController::to(), order))
        co_return;
    if (cart)
        co_await cart->setParamsIntoValueTransaction(order);
}

void PortraitOrderActions::openSummary()
{
    Navigator::instance().go(Routes::orderSummary, QVariantMap{{QStringLiteral("from_sales_order_list"),
                                                                routeFlag(QStringLiteral("from_sales_order_list"))}});
}

void PortraitOrderActions::setCategory(const QString &id)
{
    // The category list and the cart each hold their own choice, so both get the id before
    // startGet() loads with it.
    Container::instance().findOrPut<ProductCategoriesController>()->selectCategory(id);
    OrdersController *cart = OrdersController::to();
    cart->setCategory(id);
    cart->startGet();
}

void PortraitOrderActions::loadMoreCategories()
{
    ProductCategoriesController *categories = Container::instance().findOrPut<ProductCategoriesController>();
    // With 20 of 45 categories loaded the next page is requested; at 45 of 45, or during a running
    // load, the call does nothing.
    if (categories->isLoadingMore() || categories->categoryList().size() >= categories->totalCategories())
        return;
    categories->loadMore();
}

void PortraitOrderActions::search(const QString &text)
{
    OrdersController *cart = OrdersController::to();
    // The text must be set before startGet(), or the list would be loaded with the previous
    // search.
    cart->setSearchValue(text);
    cart->startGet();
}

void PortraitOrderActions::refresh()
{
    runDetached(refreshProducts(), QStringLiteral("product list refresh"));
}

QCoro::Task<> PortraitOrderActions::refreshProducts()
{
    // The list is read only after the download has finished, so it can show the new data. The
    // settings are merely started and may arrive later.
    QPointer<OrdersController> cart(OrdersController::to());
    cart->startGetPrefs();
    co_await Sync::onlineFirst();
    if (cart)
        co_await cart->get();
}

void PortraitOrderActions::loadMoreProducts()
{
    OrdersController *cart = OrdersController::to();
    // The loading test matters because scrolling can call this many times before the first page
    // request has finished.
    if (cart->isLoadingMore || cart->product.size() >= cart->totalProducts)
        return;
    cart->startLoadMore();
}

void PortraitOrderActions::prepareCustomer()
{
    // The lambda must stay free of captures: it is a temporary destroyed at the end of this
    // statement, while its coroutine may still be suspended and would then read captures that are
    // gone.
    runDetached([]() -> QCoro::Task<> {
        QPointer<OrdersController> cart(OrdersController::to());
        co_await cart->checkSettingTransaction();
        ContactsController::to()->getCustomerDataFromTransactionSetting();
    }(), QStringLiteral("the sale's default customer"));
}
