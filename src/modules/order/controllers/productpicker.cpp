#include "modules/order/controllers/productpicker.h"

#include "core/container.h"
#include "core/detached.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/controllers/productmenudialogs.h"
#include "modules/product/controllers/productdiscountcontroller.h"

#include <QJsonObject>
#include <QPointer>

namespace {
Product entryOf(const QVariantMap &map)
{
    return Product::fromJson(QJsonObject::fromVariantMap(map));
}
} // namespace

ProductPicker::ProductPicker(QObject *parent)
    : QObject(parent)
{
}

OrdersController &ProductPicker::cart() const
{
    return *OrdersController::to();
}

ProductMenuDialogs &ProductPicker::dialogs() const
{
    return *Container::instance().findOrPut<ProductMenuDialogs>();
}

ProductDiscountController &ProductPicker::discounts() const
{
    return *Container::instance().findOrPut<ProductDiscountController>();
}

QCoro::Task<ProductPicker::Outcome> ProductPicker::selectProduct(Product entry)
{
    // Only an entry without a status or exactly "available" is sold.
    if (entry.status && *entry.status != QLatin1String("available"))
        co_return Outcome::Nothing;
    OrdersController &orders = cart();
    orders.clearAllChoosedItems();
    if (entry.products.size() > 1 || !entry.addOns.isEmpty()) {
        if (entry.products.size() == 1) {
            const ProductVariantModel item = entry.products.first();
            if (!orders.hasPassedControllingStock(item)) {
                dialogs().showModalOutOfStock(&orders);
                co_return Outcome::OutOfStock;
            }
            orders.setProductVariant(item);
        } else {
            // The menu asks for the variant.
            orders.setChosenItem(ProductVariantModel{});
        }
        orders.addCounter(entry);
        runDetached(showMenu(entry), QStringLiteral("product menu"));
        co_return Outcome::Menu;
    }
    // An entry without items has nothing to put into the cart.
    if (entry.products.isEmpty())
        co_return Outcome::Nothing;
    const ProductVariantModel item = entry.products.first();
    if (!orders.hasPassedControllingStock(item)) {
        dialogs().showModalOutOfStock(&orders);
        co_return Outcome::OutOfStock;
    }
    co_await plusQuantity(entry);
    co_return Outcome::Added;
}

QCoro::Task<> ProductPicker::plusQuantity(Product entry)
{
    QPointer<ProductPicker> self(this);
    OrdersController *orders = &cart();
    QPointer<OrdersController> guard(orders);
    co_await orders->plusItems(entry);
    if (!self || !guard)
        co_return;
    co_await discounts().addChooseProduct(entry);
}

QCoro::Task<> ProductPicker::showMenu(Product entry)
{
    QPointer<ProductPicker> self(this);
    OrdersController *orders = &cart();
    QPointer<OrdersController> guard(orders);
    co_await dialogs().showMenuProductLandscape(entry, orders);
    // Whatever closed the menu, its working choice goes.
    if (self && guard)
        orders->clearAllChoosedItems();
}

QCoro::Task<> ProductPicker::run(Product entry)
{
    co_await selectProduct(entry);
}

QCoro::Task<> ProductPicker::selectWithUnit(Product entry, UnitConversions conversion)
{
    QPointer<ProductPicker> self(this);
    co_await selectProduct(entry);
    if (!self)
        co_return;
    cart().selectProductBaseUnitDesktop(conversion, entry);
}

void ProductPicker::tapRow(const QVariantMap &entry)
{
    runDetached(run(entryOf(entry)), QStringLiteral("product choice"));
}

void ProductPicker::tapDesktopRow(const QVariantMap &entry)
{
    runDetached(run(entryOf(entry)), QStringLiteral("product choice"));
    OrdersController &orders = cart();
    orders.checkIsAddNewRowCondition();
    if (orders.isAddNewRow)
        orders.setChosenUnitConversion(UnitConversions{});
}

void ProductPicker::enter(const QVariantMap &entry)
{
    cart().setChosenUnitConversion(UnitConversions{});
    runDetached(run(entryOf(entry)), QStringLiteral("product choice"));
}

void ProductPicker::tapUnit(const QVariantMap &entry, const QVariantMap &conversion)
{
    runDetached(selectWithUnit(entryOf(entry), UnitConversions::fromJson(QJsonObject::fromVariantMap(conversion))),
                QStringLiteral("product choice with unit"));
}
