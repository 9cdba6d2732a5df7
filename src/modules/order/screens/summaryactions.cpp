#include "modules/order/screens/summaryactions.h"

#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcActions, "pos.order.actions", QtInfoMsg)

const QString kSave = QStringLiteral("save");
const QString kPay = QStringLiteral("pay");
const QString kSplit = QStringLiteral("split");
const QString kFromSummary = QStringLiteral("summary");
const QString kStoreProfile = QStringLiteral("store_profiles");

// A sale needs a customer with an id; the book's empty record before any choice is none.
bool hasCustomer()
{
    const std::optional<Contact> &chosen = ContactsController::to()->choosedCustomer();
    return chosen && !chosen->id.isEmpty();
}

bool settingFlag(const QString &value)
{
    return QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().at(0).toBool();
}

// The catalogue entry the promotion engine counts for a line of a reopened order. Lines the cart
// stored itself carry no catalogue entry: it is taken from the local catalogue, so the cart's
// later removals find the entry they take out.
Product promoEntry(const LineItems &line)
{
    CatalogModel catalog;
    catalog.id = line.product.catalog.id;
    catalog.code = line.product.catalog.code;
    catalog.name = line.product.catalog.name;
    if (line.product.catalog.id.isEmpty() && !line.product.id.isEmpty()) {
        if (const std::optional<Product> stored = OrdersController::entryOfItem(line.product.id)) {
            catalog.id = stored->id;
            catalog.code = stored->code;
            catalog.name = stored->name;
        }
    }
    ProductVariantModel item;
    item.id = line.product.id;
    item.code = line.product.code;
    item.name = line.product.name;
    item.unitPrice = line.product.unitPrice;
    item.catalog = catalog;
    Product entry;
    entry.id = catalog.id;
    entry.code = catalog.code;
    entry.name = line.product.name;
    entry.products = {item};
    return entry;
}

} // namespace

SummaryActions::SummaryActions(QObject *parent)
    : QObject(parent)
{
}

void SummaryActions::setVariant(const QString &variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    emit variantChanged();
}

QVariantMap SummaryActions::paymentArguments()
{
    const QVariantMap current = Navigator::instance().currentArgument().toMap();
    return {{QStringLiteral("from_sales_order_list"), current.value(QStringLiteral("from_sales_order_list")).toBool()},
            {QStringLiteral("isFromGetStarted"), current.value(QStringLiteral("isFromGetStarted")).toBool()}};
}

std::optional<Order> SummaryActions::pickedOrder(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Order>())
        return value.value<Order>();
    QVariantMap map;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        map = value.value<QJSValue>().toVariant().toMap();
    else if (value.metaType() == QMetaType::fromType<QVariantMap>())
        map = value.toMap();
    if (map.isEmpty())
        return std::nullopt;
    try {
        return Order::fromJson(QJsonObject::fromVariantMap(map));
    } catch (const std::exception &e) {
        qCWarning(lcActions) << "the picked order could not be read:" << e.what();
        return std::nullopt;
    }
}

// ---------------------------------------------------------------- pressing an action

void SummaryActions::isItemsExist(const QString &action)
{
    runDetached(itemsExist(action), QStringLiteral("summary action ") + action);
}

QCoro::Task<> SummaryActions::itemsExist(QString action)
{
    QPointer<SummaryActions> self(this);
    QPointer<OrdersController> orders(OrdersController::to());
    orders->generateCode();
    if (orders->items.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("please_choose_product")));
        co_return;
    }
    if (action == kSave) {
        co_await save();
        co_return;
    }
    PromoDataController::to()->setIsPanelPromoTourClosed(
        Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed"), false));
    if (!hasCustomer()) {
        askCustomer(action);
        co_return;
    }
    if (action == kSplit) {
        orders->clearFormSplitBill();
        emit splitBillRequested();
        co_return;
    }
    const bool kitchen = co_await orders->checkAvailablePrinter();
    if (!orders)
        co_return;
    if (kitchen) {
        co_await orders->confirmPayment(kPay, kFromSummary);
        co_return;
    }
    co_await openPayment();
}

void SummaryActions::askCustomer(const QString &action)
{
    emit customerActionRequested();
    ContactsController *contacts = ContactsController::to();
    contacts->setFinishTransaction(true);
    contacts->setTypePayment(action);
}

QCoro::Task<> SummaryActions::openPayment()
{
    // Read now: on a phone the summary page that holds this object may be gone once payment closes.
    const bool summaryPage = m_variant != orderVariant;
    // One checkout a sale: one already open (or still sliding in) has it.
    if (Navigator::instance().stackNames().contains(Routes::payment))
        co_return;
    co_await Navigator::instance().push(Routes::payment, paymentArguments());
    // Upright, the phone summary page closes behind payment; the order screen's own sheet stays on it.
    if (summaryPage && !Device::instance()->landscape())
        Navigator::instance().close();
}

// ---------------------------------------------------------------- saving

void SummaryActions::saveTransaction()
{
    runDetached(save(), QStringLiteral("summary save"));
}

QCoro::Task<> SummaryActions::save()
{
    QPointer<SummaryActions> self(this);
    bool selectCustomer = false;
    QString defaultCustomerId;
    try {
        for (const TransactionSetting &row : DBProvider::db().settingTransactionGet()) {
            if (row.key == QLatin1String("select_customer"))
                selectCustomer = settingFlag(row.value);
            else if (row.key == QLatin1String("customer"))
                defaultCustomerId = row.value;
        }
    } catch (const DbError &e) {
        Notifier::instance()->warning(e.message());
        co_return;
    }
    if (!hasCustomer()) {
        askCustomer(kSave);
        co_return;
    }
    // The default customer stands for "no one in particular": a held order is kept for someone named.
    if (selectCustomer && ContactsController::to()->choosedCustomer()->id == defaultCustomerId) {
        askCustomer(kSave);
        co_return;
    }
    // With the option off, the chosen customer is the cashier's own choice: saved as any other.
    if (!co_await ensureStoreProfile() || !self)
        co_return;
    QPointer<OrdersController> orders(OrdersController::to());
    const bool kitchen = co_await orders->checkAvailablePrinter();
    if (!orders || !self)
        co_return;
    if (kitchen) {
        co_await kitchenStep(kSave);
        co_return;
    }
    co_await saveHeldOrder();
}

QCoro::Task<bool> SummaryActions::ensureStoreProfile()
{
    if (Preferences::instance()->contains(kStoreProfile))
        co_return true;
    QPointer<DashboardsController> dashboards(DashboardsController::to());
    try {
        co_await dashboards->loadStoreProfile();
    } catch (...) {
        Notifier::instance()->warning(failureText(std::current_exception()));
        co_return false;
    }
    co_return Preferences::instance()->contains(kStoreProfile);
}

QCoro::Task<bool> SummaryActions::saveHeldOrder()
{
    // Read now: on a phone the save closes the summary page, and this object with it.
    const bool reread = m_variant != orderVariant;
    bool saved = false;
    try {
        saved = co_await OrdersController::to()->saveTransaction();
    } catch (...) {
        Notifier::instance()->warning(failureText(std::current_exception()));
        co_return false;
    }
    if (!saved)
        co_return false;
    co_await resetPromotions(reread);
    co_return true;
}

QCoro::Task<> SummaryActions::resetPromotions(bool reread)
{
    QPointer<ProductDiscountController> engine(ProductDiscountController::to());
    if (reread)
        co_await engine->onChangeCategory();
    if (engine)
        engine->clear();
}

QCoro::Task<> SummaryActions::kitchenStep(QString action)
{
    const bool reread = m_variant != orderVariant;
    QPointer<OrdersController> orders(OrdersController::to());
    co_await orders->confirmPayment(action, kFromSummary);
    // The step saved the held order when it emptied the cart: the next order starts without its promotions.
    if (orders && action != kPay && orders->items.isEmpty())
        co_await resetPromotions(reread);
}

// ---------------------------------------------------------------- reopening an open order

void SummaryActions::redirectIntoCartTransaction()
{
    runDetached(reopenOrder(), QStringLiteral("reopening an open order"));
}

QCoro::Task<> SummaryActions::reopenOrder()
{
    QPointer<SalesInvoiceController> sales(SalesInvoiceController::to());
    QPointer<OrdersController> orders(OrdersController::to());
    sales->setProperty("isFromOrderScreen", true);
    orders->setLoadingSummary(true);
    const QVariant closed = co_await Navigator::instance().push(Routes::cartInvoiceView);
    if (sales)
        sales->setProperty("isFromOrderScreen", false);
    if (!orders)
        co_return;
    const std::optional<Order> order = pickedOrder(closed);
    if (!order) {
        orders->setLoadingSummary(false);
        co_return;
    }

    QPointer<ProductDiscountController> engine(ProductDiscountController::to());
    engine->clear();
    // The units the order holds: its normal lines and the add-ons given as rewards.
    for (const LineItems &line : order->lineItems) {
        const bool counted = line.parentLineNumber ? line.isReward : !line.isReward;
        if (!counted)
            continue;
        const Product entry = promoEntry(line);
        for (int i = 0; i < line.quantity; ++i) {
            co_await engine->addChooseProduct(entry);
            if (!engine || !orders)
                co_return;
        }
    }
    if (!order->usedPromos.isEmpty()) {
        QStringList rewardItems;
        for (const LineItems &line : order->lineItems) {
            if (line.isReward && !line.parentLineNumber)
                rewardItems << line.product.id;
        }
        for (const UsedPromo &used : order->usedPromos) {
            if (used.promo.type != QLatin1String("by_product"))
                continue;
            for (const DiscountedProducts &reward : used.promo.discountedProducts) {
                if (!rewardItems.contains(reward.product.id.value_or(QString())))
                    continue;
                engine->setRewardPromoId(used.promo.id); // a change empties the chosen rewards
                engine->chosenRewards().append(reward);
            }
            engine->claimPromoDebounce(std::make_shared<ProductDiscount>(used.promo));
        }
    }
    co_await orders->setParamsIntoValueTransaction(*order);
}

// ---------------------------------------------------------------- choosing a customer

void SummaryActions::selectContact(const QVariantMap &contact)
{
    runDetached(chooseContact(Contact::fromJson(QJsonObject::fromVariantMap(contact))),
                QStringLiteral("customer choice"));
}

QCoro::Task<> SummaryActions::chooseContact(Contact contact)
{
    QPointer<SummaryActions> self(this);
    ContactsController *contacts = ContactsController::to();
    contacts->chooseCustomer(contact);
    if (!contacts->isFinishTransaction())
        co_return;
    const QString pending = contacts->typePayment();
    QPointer<OrdersController> orders(OrdersController::to());
    // A split waits for its sheet, which goes on to payment itself.
    if (pending == kSplit) {
        orders->clearFormSplitBill();
        emit splitBillRequested();
        co_return;
    }
    if (pending != kPay && (!co_await ensureStoreProfile() || !self))
        co_return;
    // Desktop systems: what is typed after the choice (the cash, the pay key) is checkout's, held
    // by the grid until checkout's screen takes it, as after the pay key itself.
    const bool holdKeys = pending == kPay && PlatformType::isDesktop();
    if (holdKeys)
        orders->setHoldingTypedAhead(true);
    const bool kitchen = co_await orders->checkAvailablePrinter();
    if (!orders || !self) {
        if (holdKeys && orders)
            orders->setHoldingTypedAhead(false);
        co_return;
    }
    if (kitchen) {
        if (holdKeys)
            orders->setHoldingTypedAhead(false);
        co_await kitchenStep(pending);
        co_return;
    }
    if (pending == kPay) {
        co_await openPayment();
        // Checkout took the keys as it opened; a refused push must not leave the grid holding them.
        if (holdKeys && orders)
            orders->setHoldingTypedAhead(false);
        co_return;
    }
    co_await saveHeldOrder();
}
