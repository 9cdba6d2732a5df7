#include "modules/sales-invoice/screens/salesorderhandoff.h"

#include "core/detached.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"
#include "records/product/product.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonObject>
#include <QSet>

namespace {
// The engine's own record of the promotion (claims compare records), else the order's copy.
PromoRef enginePromo(ProductDiscountController *engine, const ProductDiscount &promo)
{
    for (const PromoRef &active : engine->activePromos()) {
        if (active && active->id == promo.id)
            return active;
    }
    return std::make_shared<ProductDiscount>(promo);
}

bool fromDashboard()
{
    const QVariant flag = Navigator::instance().currentArgument().toMap().value(QStringLiteral("isFromDashboard"));
    return flag.typeId() == QMetaType::Bool && flag.toBool();
}
} // namespace

SalesOrderHandOff::SalesOrderHandOff(QObject *parent)
    : QObject(parent)
{
}

ProductDiscountController *SalesOrderHandOff::engine() const
{
    return m_engine ? m_engine.data() : ProductDiscountController::to();
}

bool SalesOrderHandOff::isFedLine(const LineItems &line)
{
    return line.parentLineNumber.has_value() == line.isReward;
}

Product SalesOrderHandOff::engineProduct(const LineItems &line)
{
    Product entry;
    entry.id = line.product.catalog.id;
    entry.code = line.product.catalog.code;
    entry.name = line.product.name;
    ProductVariantModel item;
    item.id = line.product.id;
    item.code = line.product.code;
    item.name = line.product.name;
    item.unitPrice = line.product.unitPrice;
    CatalogModel catalog;
    catalog.id = line.product.catalog.id;
    catalog.code = line.product.catalog.code;
    catalog.name = line.product.catalog.name;
    item.catalog = catalog;
    entry.products = {item};
    return entry;
}

void SalesOrderHandOff::open(const QVariantMap &order)
{
    if (order.isEmpty())
        return;
    runDetached([](QPointer<SalesOrderHandOff> self, Order order) -> QCoro::Task<> {
        if (self)
            co_await self->redirect(std::move(order));
    }(this, Order::fromJson(QJsonObject::fromVariantMap(order))),
                QStringLiteral("open order to the cart"));
}

QCoro::Task<bool> SalesOrderHandOff::redirect(Order order)
{
    QPointer<SalesOrderHandOff> self(this);
    // Lines in the cart are only replaced when the cashier confirms; cancel or closing keeps them.
    if (OrderCartCalls::hasLines()) {
        const bool change = co_await OrderCartCalls::confirmChange();
        if (!self || !change)
            co_return false;
    }
    SalesInvoiceController::to()->setProperty("isFromOrderScreen", false);
    OrderCartCalls::setLoadingSummary(true);

    QPointer<ProductDiscountController> promo(engine());
    promo->clear();
    for (const LineItems &line : order.lineItems) {
        if (!isFedLine(line))
            continue;
        const Product entry = engineProduct(line);
        // One unit per whole step below the quantity: 2.5 counts three.
        for (int i = 0; i < line.quantity; ++i) {
            co_await promo->addChooseProduct(entry);
            if (!promo || !self)
                co_return false;
        }
    }
    if (!order.usedPromos.isEmpty()) {
        QSet<QString> rewardItems;
        for (const LineItems &line : order.lineItems) {
            if (!line.parentLineNumber && line.isReward)
                rewardItems.insert(line.product.id);
        }
        for (const UsedPromo &used : order.usedPromos) {
            if (used.promo.type != u"by_product")
                continue;
            for (const DiscountedProducts &reward : used.promo.discountedProducts) {
                if (!rewardItems.contains(reward.product.id.value_or(QString())))
                    continue;
                // A new reward promotion starts its own list of chosen rewards.
                promo->setRewardPromoId(used.promo.id);
                promo->chosenRewards().append(reward);
            }
            // Within the debounce only the last requested claim runs.
            promo->claimPromoDebounce(enginePromo(promo, used.promo));
        }
    }
    if (Device::instance()->desktopSystem())
        OrderCartCalls::fillGrid(order);
    Navigator::instance().go(Routes::orderSummary,
                             QVariantMap{{QStringLiteral("isFromDashboard"), fromDashboard()},
                                         {QStringLiteral("from_sales_order_list"), true},
                                         {QStringLiteral("order"), order.toJson().toVariantMap()}});
    runDetached(OrderCartCalls::setParamsIntoValueTransaction(order), QStringLiteral("open order into the cart"));
    co_return true;
}
