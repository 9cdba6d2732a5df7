#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// The client of the server's order resource "/orders": the open-orders pages, one order, create,
// edit, status changes and delete. Create and edit also settle the order's local row.
class SalesOrderRepository
{
public:
    // One page of the current outlet's orders that are not finished.
    QCoro::Task<SalesOrders> get(QueryParam param);
    // The page behind a page's next link.
    QCoro::Task<SalesOrders> loadMore(QString nextLink);
    QCoro::Task<Order> getOrderById(QString id);
    // The server's order with exactly this number, if it has one.
    QCoro::Task<std::optional<Order>> findByNumber(QString number);

    // POST "/orders"; the local row of the order is replaced by the server's copy.
    QCoro::Task<Order> postAPIOrder(Order order);
    // PUT "/orders/<id>"; the local row of the order's id takes the server's copy.
    QCoro::Task<Order> editOrder(Order order);
    // PATCH of the order's status; without a status the next one after the current.
    QCoro::Task<Order> changeStatusOrder(Order order, std::optional<QString> status = std::nullopt);
    QCoro::Task<> changeStatusProductItem(LineItems line, QString orderId, QString status);
    // DELETE on the server when it is reachable, then the local row.
    QCoro::Task<> deleteAPIOrder(QString id);

    // Records a refusal on the order's local row and throws it as ServerError. A refused edit
    // keeps the row's edit mark, so its next upload is an edit again and never a second order.
    QCoro::Task<> setErrorOrder(FetchError error, Order order, bool refusedEdit = false);
    // Deletes the local row localId, then stores the server's copy under its own id.
    QCoro::Task<> deleteAndPush(QString localId, Order serverCopy);

    // The request path of get().
    static QString listPath(const QueryParam &param);
    // The body of POST and PUT.
    static QJsonObject orderBody(const Order &order, bool forEdit);
    // The status a status change without one sends.
    static QString nextStatus(const QString &current);

private:
    QCoro::Task<Order> send(Order order, bool forEdit);
    // After an upload: when the row was written again since `sent` was read, keeps that newer row
    // waiting under the server's id and gives true; the server's copy must not go over it.
    static bool keepsANewerWrite(const Order &sent, const QString &serverId);

    DioService m_dio;
};
