#include "modules/accounting/accountscreens.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/accounting/controllers/accountscontroller.h"
#include "modules/accounting/controllers/subclassificationscontroller.h"
#include "modules/order/controllers/orderscontroller.h"

#include <QJSEngine>

namespace {
// The container owns it; the engine must never collect it.
QObject *kept(QObject *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace

AccountScreens::AccountScreens(QObject *parent)
    : QObject(parent)
{
}

QObject *AccountScreens::accounts() const
{
    return kept(Container::instance().findOrPut<AccountsController>());
}

QObject *AccountScreens::orders() const
{
    return kept(OrdersController::to());
}

QObject *AccountScreens::subClassifications() const
{
    return kept(Container::instance().findOrPut<SubClassificationsController>());
}

void AccountScreens::registerListControllers()
{
    Container &c = Container::instance();
    c.findOrPut<AccountsController>();
    c.findOrPut<ModulesGlobalController>();
    OrdersController::to();
}

void AccountScreens::registerFormControllers()
{
    Container &c = Container::instance();
    c.findOrPut<AccountsController>();
    c.findOrPut<SubClassificationsController>();
}
