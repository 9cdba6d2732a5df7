/*
 * Hands QML the container's unit and category controllers, both through one template that finds or
 * registers the controller and settles its ownership before returning it.
 */
#include "modules/product-attributes/categoryunitcontrollers.h"

#include "core/container.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product-attributes/controllers/unitscontroller.h"

#include <QJSEngine>

namespace {
// T must derive from QObject, as the found pointer is returned as one.
template<class T>
QObject *registered()
{
    QObject *found = Container::instance().findOrPut<T>();
    // The container owns it; the engine must never collect it.
    QJSEngine::setObjectOwnership(found, QJSEngine::CppOwnership);
    return found;
}
} // namespace

QObject *CategoryUnitControllers::units() const
{
    return registered<UnitsController>();
}

QObject *CategoryUnitControllers::categories() const
{
    return registered<ProductCategoriesController>();
}
