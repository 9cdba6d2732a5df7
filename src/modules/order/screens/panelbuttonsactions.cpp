#include "modules/order/screens/panelbuttonsactions.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"

#include <QCoroSignal>
#include <QPointer>

namespace {
OrdersController *cart()
{
    return OrdersController::to();
}

bool hasLines()
{
    return !cart()->items.isEmpty();
}

// A checkout already open, or still sliding in, has this sale: a pay key now is its own.
bool checkoutOpen()
{
    return Navigator::instance().stackNames().contains(OrdersController::paymentRoute);
}

// The book starts with an empty contact: only a customer with an id counts as chosen.
bool customerChosen()
{
    const std::optional<Contact> &chosen = ContactsController::to()->choosedCustomer();
    return chosen && !chosen->id.isEmpty();
}

// The checkout's arguments, copied from the order screen's own.
QVariantMap paymentArguments()
{
    const QVariantMap here = Navigator::instance().currentArgument().toMap();
    return {{QStringLiteral("from_sales_order_list"), here.value(QStringLiteral("from_sales_order_list")).toBool()},
            {QStringLiteral("isFromGetStarted"), here.value(QStringLiteral("isFromGetStarted")).toBool()}};
}

QVariant productListArguments(bool admin)
{
    return QVariantMap{{QStringLiteral("isFromDashboard"), true},
                       {QStringLiteral("isFromStartSelling"), true},
                       {QStringLiteral("isAdmin"), admin}};
}

QCoro::Task<> defaultCustomer()
{
    co_await cart()->checkSettingTransaction();
    ContactsController::to()->getCustomerDataFromTransactionSetting();
}
} // namespace

PanelButtonsActions::PanelButtonsActions(QObject *parent)
    : QObject(parent)
{
}

void PanelButtonsActions::start()
{
    OrdersController *c = cart();
    c->initCashierState();
    c->getUserRole();
    if (!ContactsController::to()->isCustomerFromHeldOrder())
        runDetached(defaultCustomer(), QStringLiteral("default customer"));
}

void PanelButtonsActions::pay()
{
    OrdersController *c = cart();
    // The pay key pressed again while the first one is on its way is the first one's: the grid
    // holds it with the other keys for checkout.
    if (c->holdingTypedAhead() || m_paying || checkoutOpen())
        return;
    m_paying = true;
    // Codes typed before the key are part of the sale: it is paid once their lines are in.
    if (c->pendingCodeLookups() > 0) {
        c->setHoldingTypedAhead(true);
        runDetached(
            [](QPointer<PanelButtonsActions> self, QPointer<OrdersController> c) -> QCoro::Task<> {
                while (c && c->pendingCodeLookups() > 0)
                    co_await qCoro(c.data(), &OrdersController::codeLookupsEnded);
                if (self && c)
                    self->payFilledCart();
                else if (c)
                    c->setHoldingTypedAhead(false);
                else if (self)
                    self->m_paying = false;
            }(QPointer<PanelButtonsActions>(this), QPointer<OrdersController>(c)),
            QStringLiteral("pay after the codes"));
        return;
    }
    payFilledCart();
}

void PanelButtonsActions::payFilledCart()
{
    OrdersController *c = cart();
    // The discount check comes before the cart is looked at.
    if (c->isAuthenticatedDiscount && c->totalDiscountDesktop() != 0) {
        c->setHoldingTypedAhead(false);
        m_paying = false;
        emit discountCheckRequested();
        return;
    }
    if (hasLines()) {
        startIsItemsExist(QStringLiteral("pay"));
    } else {
        c->setHoldingTypedAhead(false);
        m_paying = false;
    }
}

void PanelButtonsActions::payApproved()
{
    if (hasLines())
        startIsItemsExist(QStringLiteral("pay"));
}

void PanelButtonsActions::hold()
{
    if (hasLines())
        startIsItemsExist(QStringLiteral("save"));
}

void PanelButtonsActions::startIsItemsExist(const QString &action)
{
    runDetached(isItemsExist(action), QStringLiteral("function key ") + action);
}

QCoro::Task<> PanelButtonsActions::isItemsExist(QString action)
{
    QPointer<PanelButtonsActions> self(this);
    OrdersController *c = cart();
    c->generateCode();
    if (action == u"save") {
        co_await saveTransaction();
        co_return;
    }
    PromoDataController::to()->setIsPanelPromoTourClosed(
        Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed"), false));
    ContactsController *contacts = ContactsController::to();
    if (!customerChosen()) {
        c->setHoldingTypedAhead(false);
        m_paying = false;
        emit customerActionRequested();
        contacts->setFinishTransaction(true);
        contacts->setTypePayment(action);
        co_return;
    }
    if (action == u"pay") {
        if (!c->isCashierOpen) {
            c->setHoldingTypedAhead(false);
            m_paying = false;
            c->handleModalCashier(true);
            co_return;
        }
        if (checkoutOpen()) {
            c->setHoldingTypedAhead(false);
            m_paying = false;
            co_return;
        }
        // From here to checkout's screen the keys typed are checkout's (its cash, its pay key).
        c->setHoldingTypedAhead(true);
        QPointer<OrdersController> cartAlive(c);
        const bool kitchen = co_await c->checkAvailablePrinter();
        if (kitchen) {
            if (cartAlive)
                cartAlive->setHoldingTypedAhead(false);
            if (self)
                m_paying = false;
            co_await c->confirmPayment(QStringLiteral("pay"), QStringLiteral("summary"));
            co_return;
        }
        // While checkout is open (it answers when it closes) a pay key is checkout's, not this one's.
        co_await Navigator::instance().push(OrdersController::paymentRoute, paymentArguments(), true);
        if (self)
            m_paying = false;
        // Checkout took the keys as it opened; a refused push must not leave the grid holding them.
        if (cartAlive)
            cartAlive->setHoldingTypedAhead(false);
        co_return;
    }
    c->clearFormSplitBill();
    if (self)
        emit splitBillRequested();
}

QCoro::Task<> PanelButtonsActions::saveTransaction()
{
    QPointer<PanelButtonsActions> self(this);
    OrdersController *c = cart();
    ContactsController *contacts = ContactsController::to();
    if (!customerChosen()) {
        // The hold goes on once a customer is chosen; only then is a save pending.
        emit customerActionRequested();
        contacts->setTypePayment(QStringLiteral("save"));
        contacts->setFinishTransaction(true);
        co_return;
    }
    const bool kitchen = co_await c->checkAvailablePrinter();
    if (kitchen) {
        co_await c->confirmPayment(QStringLiteral("save"), QStringLiteral("summary"));
    } else {
        const bool saved = co_await c->saveTransaction();
        if (saved) {
            co_await ProductDiscountController::to()->onChangeCategory();
            ProductDiscountController::to()->clear();
        }
    }
    // The grid starts afresh only when the cart did.
    if (self && c->items.isEmpty())
        resetGrid();
}

void PanelButtonsActions::resetGrid()
{
    OrdersController *c = cart();
    c->syncGrid();
    CartGridModel *grid = c->grid();
    if (!grid->lineNumberAt(grid->currentRow()))
        grid->setCurrent(grid->rowCount() - 1, QStringLiteral("plu"));
    grid->keepFocus();
}

bool PanelButtonsActions::voidItem()
{
    OrdersController *c = cart();
    CartGridModel *grid = c->grid();
    const int row = grid->currentRow();
    if (row < 0 || grid->row(row).value(QStringLiteral("id")).toString().isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("please_choose_product")));
        return false;
    }
    c->removeListItemDesktop();
    c->handleRemoveCurrentRowButton();
    return true;
}

QString PanelButtonsActions::currentProductName() const
{
    CartGridModel *grid = cart()->grid();
    return grid->row(grid->currentRow()).value(QStringLiteral("product_name")).toString();
}

void PanelButtonsActions::clearAll()
{
    cart()->clearAllItems();
    ProductDiscountController::to()->clear();
    resetGrid();
}

bool PanelButtonsActions::asksCancelBeforeLogout() const
{
    return cart()->gridRowCount() > 0;
}

void PanelButtonsActions::cancelThenLogout()
{
    cart()->clearAllItems();
    ProductDiscountController::to()->clear();
    resetGrid();
    logout();
}

void PanelButtonsActions::logout()
{
    runDetached(
        []() -> QCoro::Task<> {
            if (DrawerHost *drawer = DrawerHost::get()) {
                const bool out = co_await drawer->handleLogoutAction();
                Q_UNUSED(out);
            }
        }(),
        QStringLiteral("sign-out"));
}

void PanelButtonsActions::getTotalSalesOnly()
{
    DashboardsController::to()->get(1, 10, QString(), QString());
}

QCoro::Task<> PanelButtonsActions::openProducts()
{
    QPointer<PanelButtonsActions> self(this);
    ProductsController::to().setHighlightIndex(0);
    const QJsonObject role = Json::parseObject(Preferences::instance()->getString(QStringLiteral("userRole")).toUtf8());
    const bool admin = role.value(QStringLiteral("role")).toObject().value(QStringLiteral("is_admin")).toBool();
    co_await Navigator::instance().push(QStringLiteral("/products"), productListArguments(admin));
    if (self)
        getTotalSalesOnly();
}

QCoro::Task<> PanelButtonsActions::openTransactionList()
{
    QPointer<PanelButtonsActions> self(this);
    QPointer<SalesInvoiceController> sales(SalesInvoiceController::to());
    sales->setProperty("isFromOrderScreen", true);
    co_await Navigator::instance().push(QStringLiteral("/sales_invoices"));
    // Left again: a later opening from the drawer has its drawer and back arrow.
    if (sales)
        sales->setProperty("isFromOrderScreen", false);
    if (self)
        getTotalSalesOnly();
}

void PanelButtonsActions::goToProduct()
{
    runDetached(openProducts(), QStringLiteral("product list"));
}

void PanelButtonsActions::goToTransactionList()
{
    runDetached(openTransactionList(), QStringLiteral("history"));
}

void PanelButtonsActions::cashier()
{
    cart()->handleModalCashier(true);
}
