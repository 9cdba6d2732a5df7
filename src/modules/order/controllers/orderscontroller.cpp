#include "modules/order/controllers/orderscontroller.h"

#include "modules/order/controllers/ordercartadapter.h"
#include "modules/order/controllers/orderfeedmodel.h"
#include "modules/order/controllers/productmenudialogs.h"
#include "modules/order/controllers/productpicker.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/json.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/accounting/accountscreens.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/productlistactions.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/sales-invoice/repositories/orderrekeys.h"
#include "platform/platform.h"
#include "records/user/user.h"
#include "store/dbprovider.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString kOutletPref = QStringLiteral("outlet");

QString itemIdOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}

bool isParent(const OrderItems &line)
{
    return !line.parentLineNumber.has_value();
}

bool isNormalParentOf(const OrderItems &line, const QString &itemId)
{
    return isParent(line) && !line.isReward && itemIdOf(line) == itemId;
}

bool isChildOf(const OrderItems &line, const OrderItems &parent)
{
    return line.parentLineNumber.has_value() && parent.lineNumber.has_value()
           && *line.parentLineNumber == *parent.lineNumber;
}

qint64 numberOf(const OrderItems &line)
{
    return line.lineNumber.value_or(0);
}

// Removes the lines `which` picks with their child lines (a package reward brings components).
template<class Pick>
void removeWithChildren(QList<OrderItems> &lines, Pick which)
{
    QList<qint64> gone;
    for (const OrderItems &l : std::as_const(lines)) {
        if (which(l) && l.lineNumber)
            gone.append(*l.lineNumber);
    }
    lines.removeIf([&](const OrderItems &l) {
        return which(l) || (l.parentLineNumber && gone.contains(*l.parentLineNumber));
    });
}

// A quantity step keeps one decimal, so 1.26 + 1 reads 2.3 and 1.5 - 1 reads 0.5.
double stepped(double quantity, double by)
{
    return std::round((quantity + by) * 10.0) / 10.0;
}

// Lines in order already (the usual case, each new line numbered after the last) stay as they
// are: a stable sort would still move every line of a long cart on each change.
void sortAscending(QList<OrderItems> &lines)
{
    const auto before = [](const OrderItems &a, const OrderItems &b) { return numberOf(a) < numberOf(b); };
    if (std::is_sorted(lines.cbegin(), lines.cend(), before))
        return;
    std::stable_sort(lines.begin(), lines.end(), before);
}

void sortDescending(QList<OrderItems> &lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const OrderItems &a, const OrderItems &b) { return numberOf(a) > numberOf(b); });
}

OrderLine orderLineOf(const OrderItems &item)
{
    OrderLine line;
    line.quantity = item.quantity;
    line.unitPrice = item.unitPrice.value_or(0);
    line.discount = item.discount;
    if (!item.taxes.isEmpty())
        line.taxRate = item.taxes.first().rate;
    return line;
}

QList<OrderLine> orderLinesOf(const QList<OrderItems> &items)
{
    QList<OrderLine> out;
    out.reserve(items.size());
    for (const OrderItems &item : items)
        out.append(orderLineOf(item));
    return out;
}

QVariantList variantList(const QList<OrderItems> &lines)
{
    QVariantList out;
    out.reserve(lines.size());
    for (const OrderItems &line : lines)
        out.append(line.toJson().toVariantMap());
    return out;
}

// A number as the quantity field shows it: "3", "1.5".
QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

std::optional<TransactionSetting> findSetting(const QList<TransactionSetting> &rows, const QString &key)
{
    for (const TransactionSetting &row : rows) {
        if (row.key == key)
            return row;
    }
    return std::nullopt;
}

QueryParam firstLocalPage(const QString &search = QString())
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.filter = QString();
    if (!search.isEmpty())
        q.search = search;
    return q;
}

// The outlet the "outlet" preference holds; none when it is missing or not an object.
std::optional<QJsonObject> storedOutletJson()
{
    const QString text = Preferences::instance()->getString(kOutletPref);
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

double rateValue(const QJsonValue &rate)
{
    if (rate.isString())
        return rate.toString().toDouble();
    return rate.toDouble();
}

} // namespace

namespace {
OrderNeighbours *s_startNeighbours = nullptr;
} // namespace

namespace {
// Set up with the cart's code: a customer chosen anywhere reprices the one cart's lines by the
// customer's price level (registering the cart when none is).
const bool g_repricesOnCustomerChoice = [] {
    ContactsController::setCustomerChosenHook([] { OrdersController::to()->recalculareMultiPrice(); });
    return true;
}();
// The account list's administrator flag and the tax picker's check mark read the one cart.
const bool g_cartForAccountScreens = [] {
    AccountScreens::setCartSource([]() -> QObject * { return OrdersController::to(); });
    return true;
}();
// The cashier sheet has the one cart read the shift again after a shift opens or closes.
const bool g_cartReadsShift = [] {
    DashboardsController::setCashierStateReader([] {
        QPointer<OrdersController> cart(OrdersController::to());
        return std::function<void()>([cart] {
            if (cart)
                cart->initCashierState();
        });
    });
    return true;
}();
// The product list registers the cart, and the picker that puts its choices into it.
const bool g_sellingForProductList = [] {
    ProductListActions::setSellingRegistration([](bool permanent) {
        OrdersController::to();
        if (permanent)
            Container::instance().findOrPut<ProductMenuDialogs>(true);
        Container::instance().findOrPut<ProductPicker>(permanent);
    });
    return true;
}();
} // namespace

OrdersController::OrdersController(QObject *parent)
    : QObject(parent)
    , m_defaultNeighbours(std::make_unique<OrderNeighbours>())
{
    m_neighbours = s_startNeighbours ? s_startNeighbours : m_defaultNeighbours.get();
    productView = PlatformType::isDesktop() ? QStringLiteral("List") : QStringLiteral("Grid");
    const QVariantMap row{{QStringLiteral("id"), QString()},           {QStringLiteral("no"), QString()},
                          {QStringLiteral("plu"), QString()},          {QStringLiteral("product_name"), QString()},
                          {QStringLiteral("qty"), QVariant()},         {QStringLiteral("unit"), QString()},
                          {QStringLiteral("price"), QVariant()},       {QStringLiteral("discount_symbol"), QString()},
                          {QStringLiteral("discount"), QVariant()},    {QStringLiteral("total"), QVariant()}};
    emptyGridRows = row;
    blankGridRows = row;
    // The settings screen stores the outlet: its service charge holds for this order at once.
    connect(Preferences::instance(), &Preferences::changed, this, [this](const QString &key) {
        if (key == kOutletPref)
            followServiceCharge();
    });
    connect(OrderRekeys::instance(), &OrderRekeys::rekeyed, this, &OrdersController::followRekeyedOrder);
}

void OrdersController::followServiceCharge()
{
    const std::optional<QJsonObject> stored = storedOutletJson();
    if (!stored)
        return;
    const Outlet now = Outlet::fromJson(*stored);
    // As at set-up, an outlet without settings leaves the charge as it was.
    if (!now.setting)
        return;
    const ServiceCharge &charge = now.setting->serviceCharge;
    if (outlet) {
        if (!outlet->setting)
            outlet->setting = Setting();
        outlet->setting->isUseServiceCharge = now.setting->isUseServiceCharge;
        outlet->setting->serviceCharge = charge;
    }
    const double rate = rateValue(charge.rate);
    if (rate == serviceChargeRate)
        return;
    serviceChargeRate = rate;
    if (items.isEmpty())
        emit orderSectionChanged();
    else
        computeTotals();
}

OrdersController::~OrdersController()
{
    if (ProductDiscountController *engine = Container::instance().find<ProductDiscountController>();
        engine && engine->cart() == this)
        engine->setCart(nullptr);
}

OrdersController *OrdersController::to()
{
    Container &c = Container::instance();
    if (OrdersController *registered = c.find<OrdersController>())
        return registered;
    OrdersController *cart = c.findOrPut<OrdersController>(true);
    ProductDiscountController::to()->setCart(cart);
    // The open-orders list loads its orders into this cart.
    c.findOrPut<OrderCart>([] { return new OrderCartAdapter; }, true);
    return cart;
}

void OrdersController::update(const QStringList &channels)
{
    // Each channel and its signal, in the order the plain update emits them.
    using Signal = void (OrdersController::*)();
    static const std::pair<QStringView, Signal> kChannels[] = {
        {u"order_section", &OrdersController::orderSectionChanged},
        {u"order_modal_section", &OrdersController::orderModalSectionChanged},
        {u"payment_section", &OrdersController::paymentSectionChanged},
        {u"promo_widget", &OrdersController::promoWidgetChanged},
        {u"sales_order_list", &OrdersController::salesOrderListChanged},
        {u"modal_cashier_dashboard", &OrdersController::modalCashierDashboardChanged},
        {u"contact_section", &OrdersController::contactSectionChanged},
        {u"contacts_list", &OrdersController::contactsListChanged},
    };
    if (channels.isEmpty()) {
        for (const auto &[name, signal] : kChannels)
            emit(this->*signal)();
        emit updated();
        return;
    }
    for (const QString &channel : channels) {
        for (const auto &[name, signal] : kChannels) {
            if (channel == name) {
                emit(this->*signal)();
                break;
            }
        }
    }
}

void OrdersController::setStartNeighbours(OrderNeighbours *neighbours)
{
    s_startNeighbours = neighbours;
}

void OrdersController::setNeighbours(OrderNeighbours *neighbours)
{
    m_neighbours = neighbours ? neighbours : m_defaultNeighbours.get();
}

void OrdersController::setCartTotal(double value)
{
    QList<OrderItems> capped = items;
    for (OrderItems &line : capped)
        capLineDiscount(line);
    const double charged = computeFigures(capped);
    // A payment-time claim is charged as checkout computes it, not as the engine's difference.
    total = finalDiscount != 0 ? charged : value;
    emit orderSectionChanged();
}

double OrdersController::cartLinesTotal() const
{
    QList<OrderItems> capped = items;
    for (OrderItems &line : capped)
        capLineDiscount(line);
    return GFunction::finalCalculate(0, orderLinesOf(capped), 0, QStringLiteral("total"), true, serviceChargeRate);
}

void OrdersController::setCartProductUnitPrice(const QString &itemId, double price)
{
    for (Product &entry : product) {
        for (ProductVariantModel &item : entry.products) {
            if (item.id.value_or(QString()) == itemId)
                item.unitPrice = price;
        }
    }
}

void OrdersController::setAddNewRow(bool on)
{
    isAddNewRow = on;
    emit addNewRowChanged();
}

// ===================================================================================== set-up

QCoro::Task<> OrdersController::getPrefs()
{
    QPointer<OrdersController> self(this);
    productView = PlatformType::isDesktop() ? QStringLiteral("List") : QStringLiteral("Grid");
    printers = DBProvider::db().settingPrinterList();
    const std::optional<QJsonObject> stored = storedOutletJson();
    if (!stored)
        throw std::runtime_error("no outlet stored");
    outlet = Outlet::fromJson(*stored);
    if (outlet->setting) {
        const Setting &s = *outlet->setting;
        const QList<TypeOrder> all{{QStringLiteral("take_away"), s.takeAway},
                                   {QStringLiteral("free_table"), s.freeTable},
                                   {QStringLiteral("dine_in"), s.dineIn},
                                   {QStringLiteral("reservation"), s.reservation},
                                   {QStringLiteral("delivery"), s.delivery}};
        orderTypes.clear();
        for (const TypeOrder &type : all) {
            if (type.value.value_or(false))
                orderTypes.append(type);
        }
        serviceChargeRate = rateValue(s.serviceCharge.rate);
    }
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    if (online) {
        const int count = co_await getOrderCount();
        if (!self)
            co_return;
        openOrderCount = count;
    } else {
        openOrderCount = int(Preferences::instance()->getInt(QStringLiteral("count_orders"), 0));
    }
    update();
}

QCoro::Task<int> OrdersController::getOrderCount()
{
    QPointer<OrdersController> self(this);
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.filter = QStringLiteral("&status=on_process");
    int count = 0;
    try {
        const SalesOrders page = co_await orderCountRepository.get(q);
        count = int(page.count);
        Preferences::instance()->setInt(QStringLiteral("count_orders"), count);
    } catch (...) {
        if (self) {
            isLoading = false;
            update({QStringLiteral("sales_order_list")});
        }
        throw;
    }
    if (self) {
        isLoading = false;
        openOrderCount = count;
        update({QStringLiteral("sales_order_list")});
    }
    co_return count;
}

QCoro::Task<> OrdersController::checkSettingTransaction()
{
    QPointer<OrdersController> self(this);
    QList<TransactionSetting> toSave;

    const std::optional<QJsonObject> stored = storedOutletJson();
    if (!stored)
        throw std::runtime_error("no outlet stored");
    Outlet current = Outlet::fromJson(*stored);
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    if (online) {
        const QString id = current.id;
        current = co_await outletsRepository.getOutletSetting(id);
        if (!self)
            co_return;
    }

    const auto firstCustomer = [&toSave] {
        const QList<Contact> customers = DBProvider::db().contactList(firstLocalPage());
        toSave.append({QStringLiteral("customer"), customers.isEmpty() ? QString() : customers.first().id});
        toSave.append({QStringLiteral("customer_name"), customers.isEmpty() ? QString() : customers.first().name});
    };
    const auto firstWarehouse = [&toSave] {
        const QList<Warehouse> warehouses = DBProvider::db().warehouseList(firstLocalPage());
        toSave.append({QStringLiteral("warehouse"), warehouses.isEmpty() ? QString() : warehouses.first().id});
        toSave.append({QStringLiteral("warehouse_name"), warehouses.isEmpty() ? QString() : warehouses.first().name});
    };

    try {
        QList<TransactionSetting> settings = DBProvider::db().settingTransactionGet();
        if (settings.isEmpty() && current.otherFields.isEmpty()) {
            // First start on this device.
            toSave.append({QStringLiteral("select_customer"), QStringLiteral("true")});
            firstCustomer();
            firstWarehouse();
            toSave.append({QStringLiteral("use_nelRefNumber"), QStringLiteral("false")});
        } else {
            if (settings.isEmpty()) {
                for (const OtherFields &f : current.otherFields)
                    settings.append({f.key, f.value.value_or(QString())});
            }
            if (!findSetting(settings, QStringLiteral("select_customer")))
                toSave.append({QStringLiteral("select_customer"), QStringLiteral("true")});
            if (!findSetting(settings, QStringLiteral("customer")))
                firstCustomer();
            if (!findSetting(settings, QStringLiteral("warehouse")))
                firstWarehouse();
            for (const OtherFields &f : current.otherFields)
                toSave.append({f.key, f.value.value_or(QString())});
        }
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        qWarning().noquote() << "ERROR SQLITE " + text;
        Notifier::instance()->info(text);
    }

    if (toSave.isEmpty())
        co_return;
    try {
        co_await transactionSettingRepository.saveSettingTransaction(toSave);
        if (!self)
            co_return;
        QJsonArray otherFields;
        for (const TransactionSetting &s : toSave) {
            OtherFields f;
            f.key = s.key;
            f.value = s.value;
            otherFields.append(f.toJson());
        }
        QJsonObject rewritten = storedOutletJson().value_or(current.toJson());
        rewritten.insert(QStringLiteral("other_fields"), otherFields);
        Preferences::instance()->setString(kOutletPref,
                                           QString::fromUtf8(QJsonDocument(rewritten).toJson(QJsonDocument::Compact)));
        for (const TransactionSetting &s : toSave)
            DBProvider::db().settingTransactionSave(s);
    } catch (...) {
        qWarning() << "Error save transaction home";
        if (self && neighbours().closeOpenDialog())
            qWarning() << "Error save transaction home in condition";
        throw;
    }
}

void OrdersController::getUserRole()
{
    const QJsonDocument doc =
        QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("userRole")).toUtf8());
    if (!doc.isObject()) {
        qWarning() << "getUserRole: no user role stored";
        return;
    }
    const UserRole role = UserRole::fromJson(doc.object());
    userName = role.name;
    isAdmin = role.role.isAdmin;
    emit userRoleChanged();
}

void OrdersController::getVersionInfo()
{
    appVersion = Platform::instance()->appVersion();
    buildNumber = Platform::instance()->buildNumber();
    update();
}

void OrdersController::generateCode()
{
    orderNumber = GFunction::getOrderCode(outlet ? outlet->code : QString());
    update();
}

void OrdersController::saleStored(const std::optional<Order> &heldNow)
{
    // The next part of a split bill starts from the order as this part left it.
    if (heldNow && editedOrder && editedOrder->id == heldNow->id)
        editedOrder = heldNow;
    generateCode();
}

void OrdersController::startGetPrefs()
{
    runDetached(getPrefs(), QStringLiteral("order set-up"));
}

void OrdersController::startCheckSettingTransaction()
{
    runDetached(checkSettingTransaction(), QStringLiteral("transaction settings"));
}

// ===================================================================================== lines

QList<SellingTaxes> OrdersController::defaultTaxes(const ProductVariantModel &item) const
{
    if (!item.sellingTaxes.isEmpty() && !item.sellingTaxes.first().id.isEmpty())
        return item.sellingTaxes;
    SellingTaxes tax;
    if (outlet && outlet->setting) {
        const Tax &t = outlet->setting->tax;
        tax.code = t.code;
        tax.id = t.id;
        tax.name = t.name;
        tax.rate = t.rate;
    }
    return {tax};
}

ProductItems OrdersController::productReference(const ProductVariantModel &item, const Product &entry)
{
    ProductItems ref;
    ref.id = item.id.value_or(QString());
    ref.name = item.name;
    ref.catalog = item.catalog.value_or(CatalogModel{});
    ref.variants = item.variants;
    ref.productCategory = item.category;
    ref.attachments = entry.attachments;
    return ref;
}

void OrdersController::capLineDiscount(OrderItems &line)
{
    Discount &d = line.discount;
    const double gross = std::max(0.0, line.unitPrice.value_or(0) * line.quantity);
    if (d.type == u"rate") {
        d.rate = std::clamp(d.rate, 0.0, 100.0);
        // The small nudge keeps 10 500 x 2.5 % at 262 when the product lands a hair below.
        d.amount = gross > 0 ? std::floor(gross * d.rate / 100.0 + 1e-9) : 0;
    } else if (d.type == u"amount") {
        d.amount = std::clamp(d.amount, 0.0, gross);
        d.rate = gross > 0 ? d.amount / gross * 100.0 : 0;
    }
}

bool OrdersController::isDataExist(const QList<OrderItems> &lines, const QString &itemId, bool isParentLineNumberCheck)
{
    return std::any_of(lines.begin(), lines.end(), [&](const OrderItems &line) {
        if (itemIdOf(line) != itemId)
            return false;
        return !isParentLineNumberCheck || (isParent(line) && !line.isReward);
    });
}

void OrdersController::nextLineNumber(QList<OrderItems> &lines)
{
    if (lines.isEmpty())
        return;
    sortDescending(lines);
    lineNumber = numberOf(lines.first()) + 1;
}

QCoro::Task<> OrdersController::plusItems(Product entry, Discount discount, int index, bool isReward,
                                          QString promoName, double quantity)
{
    QPointer<OrdersController> self(this);
    if (isChangingQuantity) {
        co_await Clock::instance()->sleep(500);
        if (!self)
            co_return;
    }
    const ProductVariantModel item = entry.products.value(index);
    const QString itemId = item.id.value_or(QString());
    bool exists = isDataExist(items, itemId, true);
    const bool desktop = PlatformType::isDesktop();
    if (desktop && !items.isEmpty()) {
        // The number after the highest one, read off the lines without sorting a copy of them.
        qint64 highest = numberOf(items.first());
        for (const OrderItems &l : std::as_const(items))
            highest = std::max(highest, numberOf(l));
        lineNumber = highest + 1;
    } else if (!desktop) {
        nextLineNumber(items);
    }
    if (isReward)
        exists = false;

    // The new line takes the next number and becomes the last one added.
    const auto appendNewLine = [&] {
        OrderItems line;
        line.lineNumber = lineNumber;
        line.parentLineNumber = std::nullopt;
        line.product = productReference(item, entry);
        line.quantity = quantity;
        line.unitPrice = item.unitPrice;
        line.discount = discount;
        line.unit = item.unit;
        line.taxes = defaultTaxes(item);
        line.parentProductId = entry.id.value_or(QString());
        line.isReward = isReward;
        line.promoName = promoName;
        capLineDiscount(line);
        lastAddedLine = line;
        ++lineNumber;
        items.append(line);
        return line;
    };

    if (desktop) {
        if (exists && !isAddNewRow && gridRowCount() > 1) {
            addQty(entry, index, true);
        } else {
            const OrderItems line = appendNewLine();
            const std::optional<OrderItems> priced = co_await getMultiPrice(line);
            Q_UNUSED(priced);
            if (!self)
                co_return;
            // The grid row shows the line as the lookup left it.
            OrderItems shown = line;
            for (const OrderItems &l : std::as_const(items)) {
                if (numberOf(l) == numberOf(line))
                    shown = l;
            }
            handleAddRows(shown);
        }
    } else if (exists) {
        addQty(entry, index, false);
    } else {
        const OrderItems line = appendNewLine();
        addPackageComponents(entry, line);
        goToIndex();
        const OrderItems added = *lastAddedLine;
        const std::optional<OrderItems> priced = co_await getMultiPrice(added);
        Q_UNUSED(priced);
        if (!self)
            co_return;
    }
    addSumaryOrder();
    recalculatePrice();
    update({QStringLiteral("order_section")});
}

void OrdersController::addQty(const Product &entry, int index, bool forGrid)
{
    const ProductVariantModel item = entry.products.value(index);
    const QString itemId = item.id.value_or(QString());
    const auto k = std::find_if(items.begin(), items.end(),
                                [&](const OrderItems &l) { return isNormalParentOf(l, itemId); });
    if (k == items.end())
        return;
    k->quantity = stepped(k->quantity, 1);
    const OrderItems parent = *k;
    for (OrderItems &l : items) {
        if (isChildOf(l, parent))
            l.quantity += 1;
    }
    runDetached(
        [](QPointer<OrdersController> self, OrderItems line) -> QCoro::Task<> {
            if (!self)
                co_return;
            const std::optional<OrderItems> priced = co_await self->getMultiPrice(line);
            Q_UNUSED(priced);
        }(QPointer<OrdersController>(this), parent),
        QStringLiteral("price lookup"));
    if (forGrid)
        raiseGridRow(parent, item);
}

void OrdersController::addPackageComponents(const Product &entry, const OrderItems &parent)
{
    for (const PackagesModel &package : entry.packages) {
        const QList<ProductVariantModel> &choices = package.catalog.products;
        if (choices.isEmpty())
            continue;
        const auto selected = std::find_if(choices.begin(), choices.end(),
                                           [](const ProductVariantModel &c) { return c.isSelected; });
        const ProductVariantModel c = selected != choices.end() ? *selected : choices.first();
        OrderItems line;
        line.lineNumber = lineNumber;
        line.parentLineNumber = parent.lineNumber;
        line.product = productReference(c, Product{});
        line.product->attachments = c.attachments;
        line.quantity = 1;
        line.unitPrice = c.unitPrice;
        line.discount.type = QStringLiteral("rate");
        line.discount.rate = 100;
        line.unit = c.unit;
        line.taxes = defaultTaxes(c);
        line.parentProductId = package.catalog.id;
        capLineDiscount(line);
        items.append(line);
        ++lineNumber;
        // Each add-on option of the component takes a number of its own; no line is made for it.
        for (const QJsonValue &group : package.catalog.addOns) {
            const QJsonArray options = group.toObject().value(QStringLiteral("options")).toArray();
            lineNumber += options.size();
        }
    }
}

void OrdersController::replaceIfExistItems(const Product &entry)
{
    const ProductVariantModel item = entry.products.value(0);
    const QString itemId = item.id.value_or(QString());
    const bool desktop = PlatformType::isDesktop();
    const bool exists = isDataExist(items, itemId);
    if (desktop || !exists) {
        OrderItems line;
        line.lineNumber = parentLineNumber;
        line.product = productReference(item, entry);
        line.quantity = 1;
        line.unitPrice = item.unitPrice;
        line.unit = item.unit;
        line.taxes = defaultTaxes(item);
        line.parentProductId = entry.id.value_or(QString());
        items.append(line);
        lastAddedLine = line;
    } else {
        const auto line = std::find_if(items.begin(), items.end(),
                                       [&](const OrderItems &l) { return itemIdOf(l) == itemId; });
        const auto pending = std::find_if(menuItems.cbegin(), menuItems.cend(),
                                          [&](const OrderItems &l) { return itemIdOf(l) == itemId; });
        // A fractional sum is kept as it is rather than cut to a whole number.
        if (line != items.end() && pending != menuItems.cend())
            line->quantity = line->quantity + pending->quantity;
    }
    addSumaryOrder();
    clearAllChoosedItems();
    recalculatePrice();
    update({QStringLiteral("order_section")});
}

QCoro::Task<> OrdersController::minusItems(ProductVariantModel item, bool isReward)
{
    QPointer<OrdersController> self(this);
    isChangingQuantity = true;
    const QString itemId = item.id.value_or(QString());
    if (isDataExist(items, itemId)) {
        if (isReward) {
            removeWithChildren(items, [&](const OrderItems &l) {
                return isParent(l) && l.isReward && itemIdOf(l) == itemId;
            });
            removeSummaryOrder(item, true);
        } else {
            const auto k = std::find_if(items.begin(), items.end(),
                                        [&](const OrderItems &l) { return isNormalParentOf(l, itemId); });
            if (k != items.end()) {
                const OrderItems parent = *k;
                if (parent.quantity > 1) {
                    k->quantity = stepped(k->quantity, -1);
                    const OrderItems lowered = *k;
                    const std::optional<OrderItems> priced = co_await getMultiPrice(lowered);
                    Q_UNUSED(priced);
                    if (!self)
                        co_return;
                    for (OrderItems &l : items) {
                        if (isChildOf(l, parent))
                            l.quantity -= 1;
                    }
                } else {
                    const std::optional<OrderItems> priced = co_await getMultiPrice(parent);
                    Q_UNUSED(priced);
                    if (!self)
                        co_return;
                    items.erase(std::remove_if(items.begin(), items.end(),
                                               [&](const OrderItems &l) { return isChildOf(l, parent); }),
                                items.end());
                    items.erase(std::remove_if(items.begin(), items.end(),
                                               [&](const OrderItems &l) {
                                                   return isNormalParentOf(l, itemId) && numberOf(l) == numberOf(parent);
                                               }),
                                items.end());
                    removeSummaryOrder(item, false);
                    reconstructorLineNumber();
                }
            }
        }
    }
    addSumaryOrder();
    recalculatePrice();
    isChangingQuantity = false;
    update({QStringLiteral("order_section")});
}

QCoro::Task<> OrdersController::minusRewardItems(ProductVariantModel item, QString promoName)
{
    isChangingQuantity = true;
    const QString itemId = item.id.value_or(QString());
    const auto ofPromo = [&](const OrderItems &l) {
        return isParent(l) && l.isReward && itemIdOf(l) == itemId && l.promoName == promoName;
    };
    for (qsizetype i = 0; i < summaryItems.size(); ++i) {
        if (ofPromo(summaryItems[i])) {
            neighbours().summaryRemoved(int(i));
            break;
        }
    }
    removeWithChildren(items, ofPromo);
    addSumaryOrder();
    recalculatePrice();
    isChangingQuantity = false;
    update({QStringLiteral("order_section")});
    co_return;
}

QCoro::Task<> OrdersController::minusCustomItems(OrderItems line, ProductVariantModel item)
{
    const auto k = std::find_if(items.begin(), items.end(),
                                [&](const OrderItems &l) { return numberOf(l) == numberOf(line) && l.lineNumber; });
    if (k != items.end()) {
        const OrderItems parent = *k;
        if (parent.quantity <= 1) {
            items.erase(std::remove_if(items.begin(), items.end(),
                                       [&](const OrderItems &l) {
                                           return isChildOf(l, parent) || numberOf(l) == numberOf(parent);
                                       }),
                        items.end());
            recalculareMultiPrice();
            removeSummaryOrder(item);
            reconstructorLineNumber();
        } else {
            k->quantity -= 1;
            for (OrderItems &l : items) {
                if (isChildOf(l, parent))
                    l.quantity -= 1;
            }
            recalculareMultiPrice();
        }
    }
    update({QStringLiteral("order_modal_section")});
    co_return;
}

QCoro::Task<> OrdersController::removePerItems(OrderItems line)
{
    QPointer<OrdersController> self(this);
    if (!line.isReward) {
        // Only the chosen line and its own child lines go; other lines of the item stay whole.
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const OrderItems &l) {
                                       return isChildOf(l, line)
                                              || (isParent(l) && !l.isReward && numberOf(l) == numberOf(line)
                                                  && itemIdOf(l) == itemIdOf(line));
                                   }),
                    items.end());
        ProductVariantModel item;
        item.id = itemIdOf(line);
        removeSummaryOrder(item, false);
        addSumaryOrder();
        recalculatePrice();
        forgetLineUnits(line);
    } else {
        co_await neighbours().unclaimPromo(line.promoName);
        if (!self)
            co_return;
    }
    update({QStringLiteral("order_section"), QStringLiteral("order_modal_section")});
}

void OrdersController::reconstructorLineNumber()
{
    if (items.size() <= 1) {
        lineNumber = 1;
        parentLineNumber = 1;
        neighbours().setFinishTransaction(false);
        return;
    }
    QList<OrderItems> parents;
    QList<OrderItems> children;
    for (const OrderItems &l : std::as_const(items))
        (isParent(l) ? parents : children).append(l);
    std::vector<char> renumbered(size_t(children.size()), 0);
    for (qsizetype i = 0; i < parents.size(); ++i) {
        const std::optional<qint64> old = parents[i].lineNumber;
        parents[i].lineNumber = i + 1;
        for (qsizetype c = 0; c < children.size(); ++c) {
            // Each child follows its own parent once, so a new number never captures another's child.
            if (!renumbered[size_t(c)] && old && children[c].parentLineNumber == old) {
                children[c].parentLineNumber = i + 1;
                renumbered[size_t(c)] = 1;
            }
        }
    }
    if (!parents.isEmpty()) {
        sortDescending(parents);
        qint64 next = numberOf(parents.first()) + 1;
        for (OrderItems &c : children)
            c.lineNumber = next++;
    }
    items = parents + children;
    summaryItems = parents;
}

QList<OrderItems> OrdersController::reconstructorLineNumberPerItems(QList<OrderItems> &lines)
{
    if (lines.isEmpty())
        return {};
    QList<qsizetype> parentAt;
    QList<qsizetype> childAt;
    for (qsizetype i = 0; i < lines.size(); ++i)
        (isParent(lines[i]) ? parentAt : childAt).append(i);
    std::vector<char> renumbered(size_t(lines.size()), 0);
    qint64 next = 1;
    for (qsizetype p : parentAt) {
        const std::optional<qint64> old = lines[p].lineNumber;
        lines[p].lineNumber = next;
        for (qsizetype c : childAt) {
            if (!renumbered[size_t(c)] && old && lines[c].parentLineNumber == old) {
                lines[c].parentLineNumber = next;
                renumbered[size_t(c)] = 1;
            }
        }
        ++next;
    }
    for (qsizetype c : childAt)
        lines[c].lineNumber = next++;
    QList<OrderItems> out;
    out.reserve(lines.size());
    for (qsizetype p : parentAt)
        out.append(lines[p]);
    for (qsizetype c : childAt)
        out.append(lines[c]);
    return out;
}

bool OrdersController::clearAllItems(bool resetModeList)
{
    for (qsizetype i = 0; i < summaryItems.size(); ++i)
        neighbours().summaryRemoved(0);
    orderType = QStringLiteral("dine_in");
    orderName.clear();
    orderNameController.clear();
    summaryItems.clear();
    items.clear();
    splitItems.clear();
    spareTextController.clear();
    searchController.clear();
    parentLineNumber = 1;
    lineNumber = 1;
    if (resetModeList) {
        tableName.clear();
        tableId.clear();
        productView = PlatformType::isDesktop() ? QStringLiteral("List") : QStringLiteral("Grid");
        selectedFloorLabel.clear();
        confirmChangeResult = true;
    }
    isLoadingMore = false;
    recalculatePrice(false);
    update({QStringLiteral("order_section"), QStringLiteral("order_modal_section")});
    return true;
}

QCoro::Task<bool> OrdersController::confirmChange()
{
    QPointer<OrdersController> self(this);
    const std::optional<bool> answer = co_await neighbours().askConfirmChange();
    if (!self)
        co_return false;
    if (answer) {
        confirmChangeResult = *answer;
        update({QStringLiteral("order_section")});
    }
    const bool result = confirmChangeResult;
    co_return result;
}

void OrdersController::onSelectedOrderItem(const QString &orderTypeCode)
{
    orderType = orderTypeCode;
    update();
}

bool OrdersController::isExistItems(const Product &entry) const
{
    const auto ofEntry = [&](const OrderItems &l) {
        if (!isParent(l) || l.isReward)
            return false;
        return std::any_of(entry.products.begin(), entry.products.end(),
                           [&](const ProductVariantModel &p) { return p.id.value_or(QString()) == itemIdOf(l); });
    };
    const auto first = std::find_if(items.begin(), items.end(), ofEntry);
    if (first == items.end())
        return false;
    const bool hasChildren =
        std::any_of(items.begin(), items.end(), [&](const OrderItems &l) { return isChildOf(l, *first); });
    return !(hasChildren && entry.packages.isEmpty());
}

QString OrdersController::setBorderColorItem(const Product &entry) const
{
    const bool present = std::any_of(items.begin(), items.end(), [&](const OrderItems &l) {
        return isParent(l) && std::any_of(entry.products.begin(), entry.products.end(), [&](const ProductVariantModel &p) {
                   return p.id.value_or(QString()) == itemIdOf(l);
               });
    });
    return present ? QStringLiteral("#EBF5FB") : QStringLiteral("#FFFFFF");
}

bool OrdersController::showDetailQuantity() const
{
    const QString id = selectedVariantProduct.id.value_or(QString());
    if (id.isEmpty())
        return false;
    return std::any_of(menuItems.begin(), menuItems.end(), [&](const OrderItems &l) { return itemIdOf(l) == id; });
}

void OrdersController::updateItems()
{
    update({QStringLiteral("order_section")});
}

void OrdersController::setCursorOnRight()
{
    Clock::instance()->singleShot(10, this, [this] { emit orderModalSectionChanged(); });
}

// ===================================================================================== prices

QCoro::Task<std::optional<OrderItems>> OrdersController::getMultiPrice(OrderItems line, QString reason)
{
    const QString itemId = itemIdOf(line);
    std::optional<qsizetype> menuIndex;
    DBProvider &db = DBProvider::db();

    const auto entriesOf = [&db, &itemId] {
        QList<Product> found = db.entriesWithItem(itemId, ItemKey::Id, ChildrenLookup::IncludeDeleted);
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const Product &p) {
                                       return std::none_of(p.products.begin(), p.products.end(),
                                                           [&](const ProductVariantModel &v) {
                                                               return v.id.value_or(QString()) == itemId;
                                                           });
                                   }),
                    found.end());
        return found;
    };
    const auto itemOf = [&itemId](const QList<Product> &entries) {
        std::optional<ProductVariantModel> item;
        for (const ProductVariantModel &v : entries.first().products) {
            if (v.id.value_or(QString()) == itemId)
                item = v;
        }
        return item;
    };
    const bool editOneRow = PlatformType::isDesktop() && isAddNewRow;
    // With a row per add, only the priced line's own row takes the price. A pending menu line has
    // no row yet, so no cart line does (the cart's order and last line say nothing of it).
    const auto ownRow = [this, &line, &itemId]() -> OrderItems * {
        if (!line.lineNumber)
            return nullptr;
        for (OrderItems &l : items) {
            if (l.lineNumber == line.lineNumber && itemIdOf(l) == itemId)
                return &l;
        }
        return nullptr;
    };
    const auto firstMenuLine = [&]() -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < menuItems.size(); ++i) {
            if (itemIdOf(menuItems[i]) == itemId)
                return i;
        }
        return std::nullopt;
    };

    if (db.sellingPriceAvailable() && !itemId.isEmpty()) {
        QList<SellingPrice> rows = db.sellingPricesOfItem(itemId, firstLocalPage());
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const SellingPrice &r) {
                                      return r.product->id.value_or(QString()) != itemId;
                                  }),
                   rows.end());
        const QList<Product> entries = entriesOf();
        if (!entries.isEmpty()) {
            const std::optional<ProductVariantModel> item = itemOf(entries);
            if (!rows.isEmpty()) {
                const std::optional<Contact> customer = neighbours().chosenCustomer();
                const QString group =
                    customer && customer->classification ? customer->classification->id : QString();
                QList<MultiPrice> levels;
                levels.reserve(rows.size());
                for (const SellingPrice &r : std::as_const(rows))
                    levels.append(MultiPrice::fromSellingPriceJson(r.toJson()));
                const double price = GFunction::setPriceMultiPrice(
                    levels, item ? item->unitPrice : 0, group, line.quantity, outlet ? outlet->id : QString(),
                    line.unit ? line.unit->id : QString());
                menuIndex = firstMenuLine();
                if (!editOneRow) {
                    for (OrderItems &l : items) {
                        if (itemIdOf(l) != itemId || l.unitPrice == price)
                            continue;
                        if (l.isReward && !l.discount.type.isEmpty()) {
                            const double reduction =
                                l.discount.type == u"rate" ? price * l.discount.rate / 100.0 : l.discount.amount;
                            if (price - reduction < 0)
                                continue; // the reward would cost less than nothing: it keeps its price
                        }
                        neighbours().updateListChoosedProductUnitPrice(price, itemId);
                        l.unitPrice = price;
                    }
                } else if (OrderItems *row = ownRow()) {
                    row->unitPrice = price;
                }
                for (OrderItems &m : menuItems) {
                    if (itemIdOf(m) == itemId)
                        m.unitPrice = price;
                }
                menuPriceController = GFunction::formatCurrencyWithoutSymbol(price);
            } else if (item) {
                const double price = selectedUnit.target.id == selectedUnit.unit.id
                                         ? item->unitPrice
                                         : item->unitPrice * selectedUnit.conversionValue;
                menuIndex = firstMenuLine();
                if (!editOneRow) {
                    for (OrderItems &l : items) {
                        if (itemIdOf(l) == itemId)
                            l.unitPrice = price;
                    }
                } else if (OrderItems *row = ownRow()) {
                    row->unitPrice = price;
                }
                for (OrderItems &m : menuItems) {
                    if (itemIdOf(m) == itemId)
                        m.unitPrice = price;
                }
            }
        }
    }

    if (reason.isEmpty()) {
        recalculateTotalPerItems();
        co_return std::nullopt;
    }
    if (menuIndex && *menuIndex < menuItems.size()) {
        const OrderItems found = menuItems[*menuIndex];
        co_return found;
    }
    co_return std::nullopt;
}

void OrdersController::recalculareMultiPrice()
{
    QList<OrderItems> lines = items;
    runDetached(
        [](QPointer<OrdersController> self, QList<OrderItems> lines) -> QCoro::Task<> {
            try {
                for (const OrderItems &line : lines) {
                    if (!self)
                        co_return;
                    const std::optional<OrderItems> priced = co_await self->getMultiPrice(line);
                    Q_UNUSED(priced);
                }
            } catch (...) {
                if (self)
                    self->recalculatePrice();
                throw;
            }
            if (self)
                self->recalculatePrice();
        }(QPointer<OrdersController>(this), lines),
        QStringLiteral("repricing the cart"));
}

bool OrdersController::hasPassedControllingStock(const ProductVariantModel &item)
{
    const double onHand = item.quantity.onHand;
    if (item.isTrackedAsInventory && (std::isnan(onHand) || onHand < 1))
        return Preferences::instance()->getBool(QStringLiteral("inventory.is_allow_negative_stock"), false);
    return true;
}

void OrdersController::showModalOutOfStock()
{
    neighbours().showModalOutOfStock(isAdmin);
}

// ===================================================================================== totals

void OrdersController::recalculatePrice(bool withoutReset)
{
    if (!items.isEmpty()) {
        sortAscending(summaryItems);
        sortAscending(items);
        for (OrderItems &line : items)
            capLineDiscount(line);
        // Each change schedules its own computation; the last one to run leaves the final values.
        // Changes made at one moment (a code committed drops the payment claim, looks the code up
        // and adds its line) share one: a second at that moment would work out the same figures.
        const qint64 due = Clock::instance()->now().toMSecsSinceEpoch() + 500;
        if (m_totalsPending && due == m_totalsDue)
            return;
        m_totalsPending = true;
        m_totalsDue = due;
        Clock::instance()->singleShot(500, this, [this] { computeTotals(); });
        return;
    }
    if (!withoutReset) {
        // The held order leaves the cart, and its number with it: the next sale is another order.
        if (editedOrder && !editedOrder->number.isEmpty() && editedOrder->number == orderNumber)
            generateCode();
        editedOrder.reset();
        total = 0;
        subTotal = 0;
        totalTax = 0;
        serviceCharge = 0;
        finalDiscount = 0;
        emit orderSectionChanged();
        paymentPromoFollows();
    }
}

void OrdersController::computeTotals()
{
    m_totalsPending = false;
    for (OrderItems &line : items)
        capLineDiscount(line);
    total = computeFigures(items);
    emit orderSectionChanged();
    paymentPromoFollows();
}

double OrdersController::computeFigures(const QList<OrderItems> &cartLines)
{
    // The final discount as checkout is handed it: a rate as it stands, an amount within the order.
    double value = 0;
    bool isAmount = true;
    if (const ProductDiscountController *engine = Container::instance().find<ProductDiscountController>();
        engine && engine->cart() == static_cast<const PromoCart *>(this) && engine->claimedPaymentPromo()) {
        const ProductDiscount &claimed = *engine->claimedPaymentPromo();
        isAmount = claimed.discount.type != u"rate";
        value = isAmount ? engine->getDiscountPrice(claimed) : claimed.discount.rate;
    }
    const QList<OrderLine> lines = orderLinesOf(cartLines);
    const auto figure = [&](const char *key) {
        return GFunction::finalCalculate(value, lines, 0, QLatin1String(key), isAmount, serviceChargeRate);
    };
    subTotal = figure("subTotal");
    totalTax = figure("getTotalTax");
    serviceCharge = figure("serviceTax");
    finalDiscount = figure("finalDiscountAmount");
    return figure("total");
}

void OrdersController::paymentPromoFollows()
{
    // A payment-time claim made over the old lines is priced again over the new ones.
    if (ProductDiscountController *engine = Container::instance().find<ProductDiscountController>();
        engine && engine->cart() == this)
        engine->cartRecomputed();
}

void OrdersController::addSumaryOrder()
{
    const qsizetype before = summaryItems.size();
    summaryItems.clear();
    for (const OrderItems &l : std::as_const(items)) {
        if (isParent(l))
            summaryItems.append(l);
    }
    for (qsizetype i = before; i < summaryItems.size(); ++i)
        neighbours().summaryInserted(int(i));
}

void OrdersController::removeSummaryOrder(const ProductVariantModel &item, std::optional<bool> isReward)
{
    const QString id = item.id.value_or(QString());
    for (qsizetype i = 0; i < summaryItems.size(); ++i) {
        const OrderItems &l = summaryItems[i];
        if (itemIdOf(l) == id && (!isReward || l.isReward == *isReward)) {
            neighbours().summaryRemoved(int(i));
            return;
        }
    }
}

void OrdersController::goToIndex()
{
    if (!PlatformType::isTablet())
        return;
    Clock::instance()->singleShot(50, this, [this] { emit summaryScrollToEnd(); });
}

void OrdersController::recalculateTotalPerItems()
{
    quantityText = getQuantity();
    menuQuantityController = quantityText;
    menuLineTotal = GFunction::getTotalProduct(orderLinesOf(menuItems + menuAddons));
    emit orderModalSectionChanged();
}

QString OrdersController::getQuantity() const
{
    const QString id = selectedVariantProduct.id.value_or(QString());
    for (const OrderItems &l : menuItems) {
        if (l.product && l.product->id == id)
            return plainNumber(l.quantity);
    }
    return QStringLiteral("0");
}

int OrdersController::getTotalItems(const Product &entry) const
{
    for (const OrderItems &l : items) {
        if (!isParent(l) || l.isReward)
            continue;
        for (const ProductVariantModel &p : entry.products) {
            if (p.id.value_or(QString()) == itemIdOf(l))
                return int(l.quantity);
        }
    }
    return 0;
}

// ===================================================================================== QML views

QVariantList OrdersController::productVariant() const
{
    QVariantList out;
    out.reserve(product.size());
    for (const Product &p : product)
        out.append(p.toJson().toVariantMap());
    return out;
}

OrderFeedModel *OrdersController::feedModel()
{
    if (!m_feedModel) {
        m_feedModel = new OrderFeedModel(this);
        m_feedModel->sync(product);
        connect(this, &OrdersController::orderSectionChanged, m_feedModel, [this] { m_feedModel->sync(product); });
    }
    return m_feedModel;
}

QObject *OrdersController::productsObject()
{
    return feedModel();
}

QVariantMap OrdersController::selectedProductVariant() const
{
    return selectedProduct.toJson().toVariantMap();
}

QVariantList OrdersController::itemsVariant() const
{
    return variantList(items);
}

QVariantList OrdersController::summaryItemsVariant() const
{
    return variantList(summaryItems);
}

QVariantList OrdersController::menuItemsVariant() const
{
    return variantList(menuItems);
}

QVariantList OrdersController::menuAddonsVariant() const
{
    return variantList(menuAddons);
}

QVariantMap OrdersController::variantsByCategoryVariant() const
{
    QVariantMap out;
    for (auto it = variantsByCategory.cbegin(); it != variantsByCategory.cend(); ++it) {
        QVariantList list;
        for (const Variant &v : it.value())
            list.append(v.toJson().toVariantMap());
        out.insert(it.key(), list);
    }
    return out;
}

QVariantMap OrdersController::selectedVariantProductVariant() const
{
    return selectedVariantProduct.toJson().toVariantMap();
}

QVariantMap OrdersController::selectedUnitVariant() const
{
    return selectedUnit.toJson().toVariantMap();
}

QVariantMap OrdersController::selectedTaxVariant() const
{
    return selectedTax.toJson().toVariantMap();
}

void OrdersController::forgetLineUnits(const OrderItems &line)
{
    if (line.parentProductId.isEmpty())
        return;
    // The engine counts one entry per unit: a part unit counts as a whole one.
    Product entry;
    entry.id = line.parentProductId;
    ProductVariantModel sold;
    sold.id = itemIdOf(line);
    sold.name = line.product ? line.product->name : QString();
    sold.unitPrice = line.unitPrice.value_or(0);
    if (line.product)
        sold.catalog = line.product->catalog;
    entry.products = {sold};
    const int units = int(std::ceil(line.quantity - 1e-9));
    for (int i = 0; i < units; ++i)
        neighbours().removeChooseProduct(entry);
}
