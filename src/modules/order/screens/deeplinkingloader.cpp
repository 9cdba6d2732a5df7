/*
 * Swaps the loading page for the detail screen of the order whose id the sales-order controller
 * holds. start runs load detached; an empty id, an exception and an order without an id all lead
 * to fail.
 */
#include "modules/order/screens/deeplinkingloader.h"

#include "core/detached.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QPointer>

DeepLinkingLoader::DeepLinkingLoader(QObject *parent)
    : QObject(parent)
{
}

void DeepLinkingLoader::fail()
{
    // Clearing the stack leaves no loading page to go back to.
    Navigator::instance().clearAndPush(Routes::home);
    Notifier::instance()->warning(QStringLiteral("Something Wrong"));
}

QCoro::Task<> DeepLinkingLoader::load()
{
    QPointer<DeepLinkingLoader> self(this);
    const QString id = SalesOrderController::to()->pushedOrderId();
    // Nothing to load: the page would wait for ever.
    if (id.isEmpty()) {
        fail();
        co_return;
    }
    SalesOrderRepository repository;
    std::optional<Order> order;
    try {
        order = co_await repository.getOrderById(id);
    } catch (...) {
        // The exception is only logged here; order stays empty and the check below turns that into
        // fail.
        qCWarning(lcApp) << "pushed order not loaded";
    }
    // A page that went during the read must not navigate any more, whatever the outcome.
    if (!self)
        co_return;
    if (!order || order->id.isEmpty()) {
        fail();
        co_return;
    }
    // Stored before the page is replaced, so the detail screen can find the order.
    SalesOrderController::to()->setOrderDetail(*order);
    Navigator::instance().replace(Routes::salesOrderDetail);
}

void DeepLinkingLoader::start()
{
    runDetached(load(), QStringLiteral("pushed order"));
}
