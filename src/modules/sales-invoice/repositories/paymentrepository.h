#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/sales-invoice/order.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// Sends stored sales and saved carts to the sales API and keeps their local sale and order rows.
//
// The four upload calls settle the local row themselves: on success it holds the server's copy
// (synced, an edit from now on); on a refusal with an error body it carries the server's message
// and the call throws ServerError; a failure without a usable answer is thrown as it came and the
// row stays as it was.
class PaymentRepository
{
public:
    // POST "/sales_invoices?" of a completed sale; the server's copy.
    QCoro::Task<SalesInvoice> postAPIOrder(SalesInvoice sale);
    // PUT "/sales_invoices/<id>" of an edited completed sale; the server's copy.
    QCoro::Task<SalesInvoice> editAPIOrder(SalesInvoice sale);
    // POST of a saved cart (a sale with status "draft") through the order form.
    QCoro::Task<> postAPICart(SalesInvoice sale);
    // PUT of a saved cart through the order form.
    QCoro::Task<> editAPICart(SalesInvoice sale);

    // The server's sales invoice with exactly this number, if it has one.
    QCoro::Task<std::optional<SalesInvoice>> findByNumber(QString number);

    // GET "/sales_invoices/<id>": the server's copy of one sale (its payment status).
    QCoro::Task<SalesInvoice> checkSalesInvoiceById(QString id);

    // POST "/send-email" of the notification service ({"subject", "receiver", "sender", "message"})
    // with the session's token; the answer's body.
    QCoro::Task<QJsonValue> sendEmail(QJsonObject email);

    // The id of the newest local order numbered like the sale's first order ("" when none);
    // the older local orders of that number are deleted.
    QCoro::Task<QString> getExistedSalesOrderId(SalesInvoice sale);
    // Records a refusal on the sale's local row and shows its message. A refused edit keeps the
    // row's edit mark, so its next upload is an edit again and never a second new sale.
    QCoro::Task<> setErrorOrder(FetchError error, SalesInvoice sale, bool refusedEdit = false);
    // Replaces the local row localId with the server's copy (which may carry another id).
    QCoro::Task<> deleteAndPush(QString localId, SalesInvoice serverCopy);

    // Local rows.
    // Stores a new sale and, when it pays a held order, that order's new state, in one transaction:
    // both or neither.
    QCoro::Task<> postLocalTransaction(SalesInvoice sale, std::optional<Order> heldOrder = std::nullopt);
    QCoro::Task<> deleteLocalTransaction(QString saleId);
    QCoro::Task<> editLocalTransaction(Order order);
    QCoro::Task<> postLocalOrderTransaction(Order order);

    // Request bodies, as sent (before the request interceptor).
    static QJsonObject postOrderBody(const SalesInvoice &sale);
    static QJsonObject editOrderBody(const SalesInvoice &sale);
    static QJsonObject cartBody(const SalesInvoice &sale, bool isEdit);
    // A line of unit price 0 becomes a line of 1 with a 100 % discount.
    static void rewriteFreeLines(SalesInvoice &sale);

private:
    enum class Call { PostOrder, EditOrder, PostCart, EditCart };
    // Sends one upload; settles the row on a refusal and turns it into ServerError.
    QCoro::Task<SalesInvoice> send(Call call, SalesInvoice sale, QJsonObject body);

    DioService m_dio;
};
