#include "modules/accounting/accountscreens.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/accounting/controllers/accountscontroller.h"
#include "modules/accounting/controllers/subclassificationscontroller.h"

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

namespace {
std::function<QObject *()> &cartSource()
{
    static std::function<QObject *()> source;
    return source;
}
} // namespace

void AccountScreens::setCartSource(std::function<QObject *()> source)
{
    cartSource() = std::move(source);
}

QObject *AccountScreens::cart()
{
    return cartSource() ? cartSource()() : nullptr;
}

QObject *AccountScreens::orders() const
{
    QObject *orders = cart();
    return orders ? kept(orders) : nullptr;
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
    cart();
}

void AccountScreens::registerFormControllers()
{
    Container &c = Container::instance();
    c.findOrPut<AccountsController>();
    c.findOrPut<SubClassificationsController>();
}
