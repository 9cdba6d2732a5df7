#include "modules/order/screens/unitchoices.h"

#include "modules/order/controllers/orderscontroller.h"

#include <QJsonObject>
#include <utility>

UnitChoices::UnitChoices(QObject *parent)
    : QObject(parent)
{
}

QVariantList UnitChoices::of(const QVariantMap &item) const
{
    OrdersController *cart = OrdersController::to();
    // The rule reads the menu's chosen item: the cart is lent this item for the call only, and
    // nothing is announced, so the menu never sees it.
    ProductVariantModel chosen = std::exchange(cart->selectedVariantProduct,
                                               ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item)));
    const QList<UnitConversions> choices = cart->unitChoices();
    cart->selectedVariantProduct = std::move(chosen);
    QVariantList out;
    out.reserve(choices.size());
    for (const UnitConversions &c : choices)
        out.append(c.toJson().toVariantMap());
    return out;
}
