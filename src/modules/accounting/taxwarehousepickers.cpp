/*
 * Gives QML the controllers of the tax and warehouse pickers, found or created in the container,
 * and the cart, which comes from the account screens. Objects are marked as owned by C++ before
 * they are returned.
 */
#include "modules/accounting/taxwarehousepickers.h"

#include "core/container.h"
#include "modules/accounting/accountscreens.h"
#include "modules/accounting/controllers/taxcontroller.h"
#include "modules/accounting/controllers/warehousescontroller.h"

#include <QJSEngine>

namespace {
// T is the key as well as the type made, so callers naming the same T share one instance.
template<class T>
QObject *shared()
{
    QObject *registered = Container::instance().findOrPut<T>();
    // The container owns it; the engine must never collect it.
    QJSEngine::setObjectOwnership(registered, QJSEngine::CppOwnership);
    return registered;
}
} // namespace

QObject *TaxWarehousePickers::taxController() const
{
    return shared<TaxController>();
}

QObject *TaxWarehousePickers::warehousesController() const
{
    return shared<WarehousesController>();
}

QObject *TaxWarehousePickers::cart() const
{
    // May be null, in which case there is no ownership to set and QML receives null.
    QObject *cart = AccountScreens::cart();
    if (cart)
        QJSEngine::setObjectOwnership(cart, QJSEngine::CppOwnership);
    return cart;
}
