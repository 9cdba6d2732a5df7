#include "modules/sales-invoice/repositories/salesorderrepository.h"

#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/jsonlist.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/sales-invoice/repositories/orderrekeys.h"
#include "store/dbprovider.h"

#include <QJsonArray>
#include <QUrl>
#include <functional>

namespace {

QJsonObject idOnly(const QJsonValue &id)
{
    return {{QStringLiteral("id"), id}};
}

QString departmentId(const Order &order)
{
    return Json::text(order.department, QStringLiteral("id"));
}

QJsonObject orderLine(const LineItems &line)
{
    QJsonArray taxes;
    for (const SellingTaxes &t : line.taxes) {
        if (!t.id.isEmpty())
            taxes.append(t.toJson());
    }
    QJsonObject o{
        {QStringLiteral("parent_line_number"), Json::orNull(line.parentLineNumber)},
        {QStringLiteral("line_number"), Json::orNull(line.lineNumber)},
        {QStringLiteral("product"),
         QJsonObject{{QStringLiteral("id"), line.product.id},
                     {QStringLiteral("unit"), idOnly(line.unit ? QJsonValue(line.unit->id) : QJsonValue(QJsonValue::Null))},
                     {QStringLiteral("unit_price"), line.product.unitPrice}}},
        {QStringLiteral("quantity"), line.quantity},
        {QStringLiteral("discount"), line.discount.toJson()},
        {QStringLiteral("taxes"), taxes},
        {QStringLiteral("packages"), line.packages ? QJsonValue(JsonList::write(*line.packages)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("is_take_away"), line.isTakeAway},
        {QStringLiteral("description"), line.description},
        {QStringLiteral("id"), line.id}};
    for (auto it = o.begin(); it != o.end();) {
        if (it.value().isNull())
            it = o.erase(it);
        else
            ++it;
    }
    return o;
}

// The edit sends the first other charge only, with its account as a bare id.
QJsonArray editedOthers(const Order &order)
{
    QJsonArray out;
    if (order.others.isEmpty())
        return out;
    const OtherOrders &first = order.others.first();
    out.append(QJsonObject{
        {QStringLiteral("account"), idOnly(first.account ? QJsonValue(first.account->id) : QJsonValue(QJsonValue::Null))},
        {QStringLiteral("amount_origin"), first.amountOrigin},
        {QStringLiteral("amount"), first.amount},
        {QStringLiteral("exchange_rate"), first.exchangeRate},
        {QStringLiteral("description"), first.description}});
    return out;
}

// A copy read from an answer counts as synced and as existing on the server; the local
// table writes an unset mark as 0, so the reader's defaults are made explicit.
Order withServerMarks(Order copy)
{
    copy.synced = copy.isSynced();
    copy.isEdit = copy.isEdited();
    return copy;
}

// A local write that the call does not wait for: the store reports its own failure.
void settleLocally(const char *what, const std::function<void()> &write)
{
    try {
        write();
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << what << "failed:" << QString::fromUtf8(e.what());
    }
}

// An answer that is no order must not replace the stored one.
Order orderFromAnswer(const HttpResponse &response)
{
    Order copy = Order::fromJson(response.body.toObject());
    if (!response.body.isObject() || copy.id.isEmpty())
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("The answer holds no order"), response.request);
    return copy;
}

} // namespace

QString SalesOrderRepository::listPath(const QueryParam &param)
{
    const QJsonObject outlet = Json::parseObject(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8());
    return QStringLiteral("/orders?search[customer.name,description,dine_in_table_code,total_amount]=") +
           encodeQueryValue(param.search.value_or(QString())) + QStringLiteral("&status[$nin]=finished") +
           QStringLiteral("&includes[line_items,waybill_manifests,dine_in_tables,others]=true") +
           QStringLiteral("&sort[date]=-1&sort[created.time]=-1") + QStringLiteral("&page=") +
           QString::number(param.page) + QStringLiteral("&per_page=") + QString::number(param.perPage) +
           QStringLiteral("&department[id]=") + encodeQueryValue(Json::text(outlet, QStringLiteral("id"))) + param.filter;
}

QJsonObject SalesOrderRepository::orderBody(const Order &order, bool forEdit)
{
    QJsonArray lines;
    for (const LineItems &line : order.lineItems)
        lines.append(orderLine(line));
    QJsonObject o{{QStringLiteral("number"), order.number},
                  {QStringLiteral("date"), order.date},
                  {QStringLiteral("status"), order.status},
                  {QStringLiteral("line_items"), lines},
                  {QStringLiteral("time"), order.time},
                  {QStringLiteral("total_amount"), order.totalAmount},
                  {QStringLiteral("subtotal"), order.subtotal},
                  {QStringLiteral("type"), QStringLiteral("onsite_reservation")},
                  {QStringLiteral("seller"), idOnly(order.seller.id)},
                  {QStringLiteral("department"), idOnly(departmentId(order))},
                  {QStringLiteral("customer"),
                   idOnly(order.customer.id.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(order.customer.id))},
                  {QStringLiteral("dine_in_table_code"), order.dineInTableCode},
                  {QStringLiteral("dine_in_tables"), JsonList::write(order.dineInTables)},
                  {QStringLiteral("order_type"), order.orderType},
                  {QStringLiteral("others"), forEdit ? editedOthers(order) : JsonList::write(order.others)},
                  {QStringLiteral("used_promos"), usedPromosBody(order.usedPromos)}};
    if (forEdit)
        o.insert(QStringLiteral("id"), order.id);
    return o;
}

QString SalesOrderRepository::nextStatus(const QString &current)
{
    if (current == u"open")
        return QStringLiteral("on_process");
    if (current == u"on_process" || current == u"awaiting_payment")
        return QStringLiteral("finished");
    if (current == u"cancel")
        return QStringLiteral("canceled");
    return QString();
}

QCoro::Task<SalesOrders> SalesOrderRepository::get(QueryParam param)
{
    HttpResponse response;
    try {
        response = co_await m_dio.get(listPath(param));
    } catch (const HttpFailure &f) {
        if (f.hasResponse())
            throw ServerError(FetchError::fromJson(f.response()->body.toObject()).error);
        if (f.message().isEmpty())
            throw;
        throw FailureMessage(f.message());
    }
    // An answer that is no page must not read as an empty one: the list mirrors it into the table.
    refuseUnlessListPage(response);
    SalesOrders page = SalesOrders::fromJson(response.body.toObject());
    co_return page;
}

QCoro::Task<SalesOrders> SalesOrderRepository::loadMore(QString nextLink)
{
    HttpResponse response;
    try {
        response = co_await m_dio.get(nextLink);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    refuseUnlessListPage(response);
    SalesOrders page = SalesOrders::fromJson(response.body.toObject());
    co_return page;
}

QCoro::Task<Order> SalesOrderRepository::getOrderById(QString id)
{
    HttpResponse response;
    try {
        response = co_await m_dio.get(QStringLiteral("/orders/") + pathSegment(id));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Order order = Order::fromJson(response.body.toObject());
    co_return order;
}

QCoro::Task<std::optional<Order>> SalesOrderRepository::findByNumber(QString number)
{
    HttpResponse response;
    try {
        response = co_await m_dio.get(QStringLiteral("/orders?number=") + encodeQueryValue(number));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A list answer that cannot be read says nothing about the number: it is no answer.
    if (const std::optional<QString> fault = listPageFault(response.body))
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("unreadable list answer: ") + *fault, response.request);
    std::optional<Order> found;
    for (const QJsonValue &v : response.body.toObject().value(QStringLiteral("results")).toArray()) {
        const QJsonObject doc = v.toObject();
        if (Json::text(doc, QStringLiteral("number")) == number) {
            found = Order::fromJson(doc);
            break;
        }
    }
    co_return found;
}

QCoro::Task<Order> SalesOrderRepository::send(Order order, bool forEdit)
{
    const QJsonObject body = orderBody(order, forEdit);
    std::optional<HttpFailure> failure;
    HttpResponse response;
    try {
        if (forEdit)
            response = co_await m_dio.put(QStringLiteral("/orders/") + pathSegment(order.id), body);
        else
            response = co_await m_dio.post(QStringLiteral("/orders"), body);
    } catch (const HttpFailure &f) {
        failure = f;
    }
    if (failure) {
        // Without an error body nothing is known about the order: the row stays as it was.
        if (!failure->hasResponse() || !failure->response()->body.isObject())
            throw *failure;
        co_await setErrorOrder(FetchError::fromJson(failure->response()->body.toObject()), order, forEdit);
    }
    Order copy = withServerMarks(orderFromAnswer(response));
    if (copy.usedPromos.size() != order.usedPromos.size())
        copy.usedPromos = order.usedPromos;
    co_return copy;
}

QCoro::Task<Order> SalesOrderRepository::postAPIOrder(Order order)
{
    Order copy = co_await send(order, false);
    if (keepsANewerWrite(order, copy.id))
        co_return copy;
    co_await deleteAndPush(order.id, copy);
    co_return copy;
}

QCoro::Task<Order> SalesOrderRepository::editOrder(Order order)
{
    Order copy = co_await send(order, true);
    if (keepsANewerWrite(order, copy.id))
        co_return copy;
    settleLocally("orderInvoiceEdit", [&] { DBProvider::db().orderInvoiceEdit(copy, order.id); });
    co_return copy;
}

bool SalesOrderRepository::keepsANewerWrite(const Order &sent, const QString &serverId)
{
    // Written again while its upload was on the way (the held order paid, or a part of its bill):
    // the row is newer than the server's copy. It stays waiting, as an edit of the server's order
    // under the server's id, so that the next upload sends it; the copy would write it over.
    bool kept = false;
    settleLocally("keeping a newer order", [&] {
        DBProvider &db = DBProvider::db();
        if (db.orderRowHolds(sent))
            return;
        Order newer;
        try {
            newer = db.getOrderInvoiceById(sent.id);
        } catch (const DbError &) {
            return; // gone: the copy goes in as before
        }
        newer.id = serverId;
        newer.isEdit = true;
        newer.synced = false;
        db.inTransaction([&] {
            if (serverId != sent.id)
                db.orderInvoiceDelete(sent);
            db.orderInvoiceReplace(newer);
        });
        kept = true;
        OrderRekeys::instance()->announce(sent.id, newer);
    });
    return kept;
}

QCoro::Task<Order> SalesOrderRepository::changeStatusOrder(Order order, std::optional<QString> status)
{
    const QJsonObject body{{QStringLiteral("status"), status.value_or(nextStatus(order.status))},
                           {QStringLiteral("seller"), idOnly(order.seller.id)},
                           {QStringLiteral("department"), idOnly(departmentId(order))}};
    HttpResponse response;
    try {
        response = co_await m_dio.patch(QStringLiteral("/orders/") + pathSegment(order.id), body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Order copy = withServerMarks(Order::fromJson(response.body.toObject()));
    settleLocally("orderInvoiceEdit", [&] { DBProvider::db().orderInvoiceEdit(copy, copy.id); });
    co_return copy;
}

QCoro::Task<> SalesOrderRepository::changeStatusProductItem(LineItems line, QString orderId, QString status)
{
    const QString path = QStringLiteral("/orders/") + pathSegment(orderId) + QStringLiteral("/line_items/") + pathSegment(line.id);
    const QJsonObject body{{QStringLiteral("status"), status}};
    try {
        co_await m_dio.patch(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}

QCoro::Task<> SalesOrderRepository::deleteAPIOrder(QString id)
{
    if (co_await GFunction::checkConnectivity()) {
        try {
            co_await m_dio.del(QStringLiteral("/orders/") + pathSegment(id));
        } catch (const HttpFailure &f) {
            rethrowRepositoryFailure(f);
        }
    }
    Order local;
    local.id = id;
    DBProvider::db().orderInvoiceDelete(local);
}

QCoro::Task<> SalesOrderRepository::setErrorOrder(FetchError error, Order order, bool refusedEdit)
{
    const QString message = error.error.message;
    // A refused edit (a held order paid, a part of its bill) keeps its state waiting with the
    // server's words, whatever they are: a "used" in them is no number of a new order.
    if (!refusedEdit && message.contains(QStringLiteral("used"))) {
        order.synced = true;
        order.errorMessage = QString();
    } else {
        order.synced = false;
        order.errorMessage = message;
    }
    // The table writes an unset mark as 0, which would turn the edit into a new order.
    order.isEdit = refusedEdit ? order.isEdited() : false;
    settleLocally("orderInvoiceEdit", [&] { DBProvider::db().orderInvoiceEdit(order, order.id); });
    throw ServerError(error.error);
    co_return;
}

QCoro::Task<> SalesOrderRepository::deleteAndPush(QString localId, Order serverCopy)
{
    serverCopy = withServerMarks(serverCopy);
    // One transaction: the row is never gone without its replacement.
    settleLocally("deleteAndPush", [&] {
        DBProvider::db().inTransaction([&] {
            Order local;
            local.id = localId;
            DBProvider::db().orderInvoiceDelete(local);
            DBProvider::db().orderInvoiceReplace(serverCopy);
        });
        OrderRekeys::instance()->announce(localId, serverCopy);
    });
    co_return;
}
