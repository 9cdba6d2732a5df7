// Held orders: saving the cart into the local table "orders", loading an order back, a dine-in
// table's open order from the server, and the conversion of lines both ways.
#include "modules/order/controllers/orderscontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcHeld, "pos.order.held", QtInfoMsg)

std::optional<qint64> wholeNumber(const std::optional<double> &value)
{
    if (!value || !std::isfinite(*value) || std::floor(*value) != *value)
        return std::nullopt;
    return qint64(*value);
}

void sortByLineNumber(QList<OrderItems> &lines, bool highestFirst)
{
    std::stable_sort(lines.begin(), lines.end(), [highestFirst](const OrderItems &a, const OrderItems &b) {
        const qint64 x = a.lineNumber.value_or(0);
        const qint64 y = b.lineNumber.value_or(0);
        return highestFirst ? x > y : x < y;
    });
}

// The name of the order's "by_product" promotion that rewards the item; the first such
// promotion when none names it.
QString rewardPromoName(const QString &itemId, const QList<UsedPromo> &promos)
{
    QString first;
    for (const UsedPromo &used : promos) {
        if (used.promo.type != QLatin1String("by_product"))
            continue;
        if (first.isEmpty())
            first = used.promo.name;
        for (const DiscountedProducts &reward : used.promo.discountedProducts) {
            if (reward.id == itemId)
                return used.promo.name;
            for (const ProductVariantModel &item : reward.product.products) {
                if (item.id.value_or(QString()) == itemId)
                    return used.promo.name;
            }
        }
    }
    return first;
}

// The names shown while a take-away or free-table order has none typed: no name of the order.
bool isNamePlaceholder(const QString &name)
{
    const QString text = name.trimmed();
    return text == QLatin1String("Take Away") || text == QLatin1String("Free Table") || text == QLatin1String("Free");
}

} // namespace

// ---------------------------------------------------------------- line conversions

LineItems OrdersController::toOrderLine(const OrderItems &line)
{
    LineItems out;
    if (line.parentLineNumber)
        out.parentLineNumber = double(*line.parentLineNumber);
    if (line.lineNumber)
        out.lineNumber = double(*line.lineNumber);
    out.id = line.id.value_or(QString());
    const ProductItems product = line.product.value_or(ProductItems{});
    out.product.id = product.id;
    out.product.name = product.name;
    out.product.unitPrice = line.unitPrice.value_or(0);
    out.product.unit = line.unit.value_or(Unit{});
    out.quantity = line.quantity;
    out.unitPrice = 0; // the price travels in the product reference
    out.status = QStringLiteral("open");
    out.isTakeAway = false;
    // Kept, so a reloaded reward comes back as the reward it was and is claimed once.
    out.isReward = line.isReward && !line.parentLineNumber;
    out.description = line.note;
    out.unit = line.unit;
    if (!line.discount.type.isEmpty()) {
        out.discount.type = line.discount.type;
        out.discount.rate = line.discount.rate;
        out.discount.amount = line.discount.amount;
    }
    if (!line.taxes.isEmpty() && !line.taxes.first().id.isEmpty())
        out.taxes = {line.taxes.first()};
    return out;
}

OrderItems OrdersController::fromOrderLine(const LineItems &line, const QList<UsedPromo> &promos)
{
    OrderItems out;
    out.lineNumber = wholeNumber(line.lineNumber);
    out.parentLineNumber = wholeNumber(line.parentLineNumber);
    ProductItems product;
    product.id = line.product.id;
    product.name = line.product.name;
    if (!product.id.isEmpty()) {
        QueryParam query;
        query.page = 1;
        query.perPage = 10;
        query.search = product.id;
        try {
            const QList<Product> entries = DBProvider::db().getProductByChildrenCode(query, ChildrenLookup::IncludeDeleted);
            bool found = false;
            for (const Product &entry : entries) {
                for (const ProductVariantModel &item : entry.products) {
                    if (item.id.value_or(QString()) != product.id)
                        continue;
                    product.catalog = item.catalog.value_or(CatalogModel{});
                    product.variants = item.variants;
                    // The kitchen printers choose lines by category: a reloaded line keeps its own.
                    product.productCategory = item.category.id.isEmpty() ? entry.category : item.category;
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
        } catch (const DbError &error) {
            qCWarning(lcHeld) << "product look-up of a held line failed:" << error.what();
        }
    }
    out.product = product;
    out.quantity = line.quantity;
    out.unitPrice = line.product.unitPrice;
    out.id = line.id;
    out.discount = line.discount;
    out.taxes = line.taxes;
    out.unit = line.unit;
    out.note = line.description;
    if (line.isReward && !out.parentLineNumber) {
        out.isReward = true;
        out.promoName = rewardPromoName(product.id, promos);
    }
    return out;
}

QString OrdersController::heldTableCode() const
{
    if (orderType == QLatin1String("dine_in") && orderName.isEmpty())
        return {};
    if (orderName.trimmed().isEmpty() || !tableId.isEmpty())
        return tableCode;
    if (isNamePlaceholder(orderName))
        return {};
    return orderName;
}

// ---------------------------------------------------------------- saving

QCoro::Task<bool> OrdersController::saveTransaction()
{
    QPointer<OrdersController> self(this);
    sortByLineNumber(items, false);

    Preferences *prefs = Preferences::instance();
    if (!prefs->contains(QStringLiteral("outlet")) || !prefs->contains(QStringLiteral("store_profiles"))) {
        qCWarning(lcHeld) << "held order not saved: no outlet or store profile";
        co_return false;
    }
    outlet = Outlet::fromJson(Json::parseObject(prefs->getString(QStringLiteral("outlet")).toUtf8()));
    const QJsonObject profile = Json::parseObject(prefs->getString(QStringLiteral("store_profiles")).toUtf8());
    const std::optional<Contact> customer = neighbours().chosenCustomer();
    const bool linesComplete = std::all_of(items.cbegin(), items.cend(), [](const OrderItems &l) {
        return l.unit.has_value() && l.product.has_value();
    });
    if (!outlet->setting || !customer || !linesComplete) {
        qCWarning(lcHeld) << "held order not saved: no outlet setting, no customer or a line without unit or product";
        co_return false;
    }

    const bool edited = editedOrder.has_value();
    Order order;
    order.id = edited ? editedOrder->id : GFunction::generateCodeUUID();
    order.synced = false;
    order.isEdit = edited ? editedOrder->isSynced() : false;
    order.errorMessage = QString();
    order.number = edited ? editedOrder->number : orderNumber;
    if (order.number.isEmpty())
        order.number = GFunction::getOrderCode(outlet->code);
    order.date = GFunction::getDateNow();
    order.time = GFunction::getTimeNow();
    order.type = QStringLiteral("onsite_reservation");
    order.status = QStringLiteral("on_process");
    order.customer = *customer;
    order.dineInTableCode = heldTableCode();
    if (!tableId.isEmpty()) {
        DineInTables table;
        table.id = tableId;
        table.name = tableName;
        order.dineInTables = {table};
    }
    order.description = QString();
    order.orderType = orderType;
    order.seller.id = profile.value(QStringLiteral("id")).toString();
    for (const OrderItems &line : std::as_const(items))
        order.lineItems.append(toOrderLine(line));
    order.usedPromos = usedPromos;
    // A save right after a change stores the totals of the lines it stores.
    if (m_totalsPending)
        computeTotals();
    order.totalAmount = total;
    order.subtotal = subTotal;

    const QString serviceAccount = outlet->setting->serviceCharge.account.id;
    if (!serviceAccount.isEmpty() && serviceChargeRate != 0) {
        QList<OrderLine> lines;
        for (const OrderItems &line : std::as_const(items))
            lines.append(OrderLine::fromJson(line.toJson()));
        const bool isAmount = discountSymbol == GFunction::getCurrencySymbol();
        const double charge = GFunction::finalCalculate(0, lines, 0, QStringLiteral("serviceTax"), isAmount, serviceChargeRate);
        OtherOrders service;
        Account account;
        account.id = serviceAccount;
        service.account = account;
        service.amount = charge;
        service.amountOrigin = charge;
        service.exchangeRate = serviceChargeRate;
        service.description = QStringLiteral("servicecharge");
        order.others = {service};
    }
    order.created = Created{};
    order.updated = Updated{};
    order.department = QJsonObject{{QStringLiteral("id"), outlet->id}};

    // Insert or replace for an edited order too: a table order read from the server has no row yet.
    co_await paymentRepository.postLocalOrderTransaction(order);
    if (!self)
        co_return false;
    // The held order keeps this number: the next sale or held order of the cart gets a new one.
    generateCode();

    // A new order is one more open order from now on, online or not; the server's count replaces
    // it once the upload is over (read before it, the count would leave the new order out).
    if (!edited) {
        ++openOrderCount;
        Preferences::instance()->setInt(QStringLiteral("count_orders"), openOrderCount);
        update({QStringLiteral("sales_order_list")});
    }
    auto uploadThenSetUp = [](QPointer<OrdersController> self) -> QCoro::Task<> {
        try {
            co_await Upload::postLocalOrderTransaction();
        } catch (...) {
            qCWarning(lcHeld).noquote() << "upload of held orders:" << failureText(std::current_exception());
        }
        if (self)
            co_await self->getPrefs();
    };
    runDetached(uploadThenSetUp(self), QStringLiteral("upload of held orders and set-up after them"));
    clearAllItems();
    neighbours().clearChoosedCustomer();
    if (PlatformType::isMobile())
        Navigator::instance().close();
    Notifier::instance()->success(Lang::t(QStringLiteral("save_cart_success")));
    co_return true;
}

void OrdersController::startSaveTransaction()
{
    auto run = [](QPointer<OrdersController> self) -> QCoro::Task<> {
        if (self)
            co_await self->saveTransaction();
    };
    runDetached(run(QPointer<OrdersController>(this)), QStringLiteral("held order save"));
}

// ---------------------------------------------------------------- loading

QCoro::Task<> OrdersController::sendLineItems(QList<LineItems> lines, QList<UsedPromo> promos)
{
    items.clear();
    for (const LineItems &line : lines)
        items.append(fromOrderLine(line, promos));
    addSumaryOrder();
    recalculatePrice(true);
    update({QStringLiteral("order_section")});
    co_return;
}

QCoro::Task<> OrdersController::setParamsIntoValueTransaction(Order order)
{
    QPointer<OrdersController> self(this);
    co_await sendLineItems(order.lineItems, order.usedPromos);
    if (!self)
        co_return;
    orderNumber = order.number;
    orderType = order.orderType;

    QString label;
    const bool noCode = order.dineInTableCode.isEmpty();
    if (order.orderType == QLatin1String("free_table") && noCode)
        label = QStringLiteral("Free Table");
    else if (order.orderType == QLatin1String("take_away") && noCode)
        label = QStringLiteral("Take Away");
    else if (order.orderType == QLatin1String("free_table") || order.orderType == QLatin1String("take_away"))
        label = order.dineInTableCode;
    else
        label = order.dineInTables.isEmpty() ? order.dineInTableCode : order.dineInTables.first().name;
    orderName = label;
    orderNameController = isNamePlaceholder(label) ? QString() : label;

    neighbours().chooseHeldOrderCustomer(order.customer);
    editedOrder = order;

    sortByLineNumber(items, true);
    if (!items.isEmpty()) {
        parentLineNumber = items.first().lineNumber.value_or(0) + 1;
        lineNumber = parentLineNumber;
    }
    summaryItems.clear();
    for (const OrderItems &line : std::as_const(items)) {
        if (!line.parentLineNumber)
            summaryItems.append(line);
    }
    sortByLineNumber(summaryItems, false);
    sortByLineNumber(items, false);
    // The engine claims the rewards again, so each comes back once.
    auto isReward = [](const OrderItems &l) { return !l.parentLineNumber && l.isReward; };
    // The summary list was told of every row as the lines came in: it now loses the rewards
    // (told once each, rather than told of every row a second time).
    for (qsizetype i = summaryItems.size() - 1; i >= 0; --i) {
        if (isReward(summaryItems[i]))
            neighbours().summaryRemoved(int(i));
    }
    summaryItems.removeIf(isReward);
    items.removeIf(isReward);

    if (!order.dineInTables.isEmpty()) {
        const DineInTables &table = order.dineInTables.first();
        hasNoTable = false;
        tableCode = table.code;
        tableId = table.id;
        tableName = table.name;
    } else {
        hasNoTable = true;
        tableCode.clear();
        tableId.clear();
        tableName.clear();
    }
    recalculatePrice(true);
    isLoadingTableOrder = false;
    update({QStringLiteral("order_section"), QStringLiteral("order_modal_section"), QStringLiteral("contact_section"),
            QStringLiteral("contacts_list")});
}

void OrdersController::followRekeyedOrder(const QString &oldId, const Order &now)
{
    if (editedOrder && editedOrder->id == oldId)
        editedOrder = now;
}

QCoro::Task<> OrdersController::getDetailOrder(bool isTableFree, QString code, QString id)
{
    QPointer<OrdersController> self(this);
    isLoadingTableOrder = true;
    tableOrders = SalesOrders{};
    clearAllItems(false);
    tableCode = code;
    tableId = id;
    update({QStringLiteral("order_section")});
    if (isTableFree) {
        productView = PlatformType::isDesktop() ? QStringLiteral("List") : QStringLiteral("Grid");
        isLoadingTableOrder = false;
        update({QStringLiteral("order_section")});
        co_return;
    }

    std::exception_ptr failure;
    try {
        QueryParam query;
        query.page = 1;
        query.perPage = 10;
        query.search = QString();
        query.filter = QStringLiteral("&dine_in_table_code=") + encodeQueryValue(code)
                       + QStringLiteral("&sort[updated.time]=-1");
        const SalesOrders page = co_await salesOrderRepository.get(query);
        if (!self)
            co_return;
        tableOrders = page;
        if (page.results.isEmpty())
            throw std::runtime_error("the table has no open order on the server");
        const Order first = page.results.first();
        if (first.dineInTables.isEmpty())
            throw std::runtime_error("the table's open order names no table");
        // An order paid here whose finishing write the server has not taken (refused, or still on its
        // way) is not open, whatever the server lists: it is not paid a second time.
        QueryParam paidHere;
        paidHere.filter = QStringLiteral("(id = ? OR (number = ? AND number <> '')) AND synced != 1 AND status = ?");
        paidHere.filterArgs = {first.id, first.number, QStringLiteral("finished")};
        if (const QList<Order> waiting = DBProvider::db().getLocalOrderInvoice(paidHere); !waiting.isEmpty()) {
            const QString said = waiting.first().errorMessage;
            throw OrderPaidHere((said.isEmpty() ? Lang::t(QStringLiteral("transaction_has_not_been_posted")) : said).toStdString());
        }
        tableName = first.dineInTables.first().name;
        orderType = first.orderType;
        // The customer first: choosing one reprices the cart, and a cart still empty then lets go
        // of the order it holds.
        neighbours().chooseHeldOrderCustomer(first.customer);
        // The server's order whole: its number, customer and lines are what a save or the kitchen compares.
        editedOrder = first;
        orderNumber = first.number;
        runDetached(sendLineItems(first.lineItems, first.usedPromos), QStringLiteral("lines of the table's order"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    isLoadingTableOrder = false;
    // A table whose order cannot be read is not the cart's table.
    if (failure) {
        tableCode.clear();
        tableId.clear();
        tableName.clear();
    }
    update({QStringLiteral("order_section")});
    if (failure)
        std::rethrow_exception(failure);
}

void OrdersController::startGetDetailOrder(bool isTableFree, const QString &tableCode, const QString &tableId)
{
    runDetached(getDetailOrder(isTableFree, tableCode, tableId), QStringLiteral("the table's open order"));
}

void OrdersController::setLoadingSummary(bool value)
{
    isLoadingTableOrder = value;
    update({QStringLiteral("order_section")});
}
