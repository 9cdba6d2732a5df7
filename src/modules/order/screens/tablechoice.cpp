#include "modules/order/screens/tablechoice.h"

#include "core/detached.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/orderscontroller.h"

#include <QPointer>

TableChoice::TableChoice(QObject *parent)
    : QObject(parent)
{
}

QCoro::Task<bool> TableChoice::choose(bool available, QString name, QString code, QString id)
{
    QPointer<OrdersController> cart(OrdersController::to());
    // Taking a table empties the cart: lines are never dropped unasked.
    if (!cart->summaryItems.isEmpty() || !cart->items.isEmpty()) {
        const bool change = co_await cart->confirmChange();
        if (!cart || !change)
            co_return false;
    }
    cart->hasNoTable = available;
    try {
        co_await cart->getDetailOrder(available, code, id);
    } catch (const OrderPaidHere &paid) {
        Notifier::instance()->warning(QString::fromStdString(paid.what()));
        co_return false;
    } catch (...) {
        // A taken table whose order cannot be read stays unchosen.
        Notifier::instance()->warning(Lang::t(QStringLiteral("something_wrong")));
        co_return false;
    }
    if (!cart)
        co_return false;
    if (available) {
        cart->tableName = name;
        cart->update({QStringLiteral("order_section")});
    } else if (!cart->tableOrders.results.isEmpty()) {
        cart->neighbours().setCheckoutOrder(cart->tableOrders.results.first());
    }
    co_return true;
}

void TableChoice::start(bool available, const QString &name, const QString &code, const QString &id)
{
    runDetached([](QPointer<TableChoice> self, bool available, QString name, QString code, QString id) -> QCoro::Task<> {
        if (self)
            co_await self->choose(available, name, code, id);
    }(QPointer<TableChoice>(this), available, name, code, id), QStringLiteral("table choice"));
}
