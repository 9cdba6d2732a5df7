// The product menu: menu lines, add-ons, line fields and the variant choice.
#include "modules/order/controllers/orderscontroller.h"

QCoro::Task<> OrdersController::addCounter(Product entry)
{
    Q_UNUSED(entry);
    co_return;
}

void OrdersController::setProductVariant(const ProductVariantModel &item)
{
    Q_UNUSED(item);
}

void OrdersController::clearAllChoosedItems() {}

void OrdersController::setChosenItem(const ProductVariantModel &item)
{
    selectedVariantProduct = item;
}

void OrdersController::setChosenUnitConversion(const UnitConversions &conversion)
{
    selectedUnit = conversion;
}

void OrdersController::setTaxText(const QString &name)
{
    menuTaxController = name;
    emit orderModalSectionChanged();
}
