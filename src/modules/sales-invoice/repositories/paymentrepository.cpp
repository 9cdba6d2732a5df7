#include "modules/sales-invoice/repositories/paymentrepository.h"

#include "core/config.h"
#include "core/json.h"
#include "core/jsonlist.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "records/order/formsalesinvoice.h"
#include "store/dbprovider.h"

#include <QJsonArray>
#include <functional>

namespace {

const QString kEditReason = QStringLiteral("Edit From Mobile");

QJsonObject idOnly(const QString &id)
{
    return {{QStringLiteral("id"), id}};
}

QJsonValue idOrNull(const std::optional<QString> &id)
{
    return QJsonObject{{QStringLiteral("id"), Json::orNull(id)}};
}

QString departmentId(const SalesInvoice &sale)
{
    return Json::text(sale.department, QStringLiteral("id"));
}

// A line of a completed sale; the edit sends the whole discount record, the post only its kind.
QJsonObject saleLine(const OrderItems &line, bool forEdit)
{
    QJsonObject o;
    o.insert(QStringLiteral("parent_line_number"), Json::orNull(line.parentLineNumber));
    o.insert(QStringLiteral("line_number"), Json::orNull(line.lineNumber));
    o.insert(QStringLiteral("product"),
             QJsonObject{{QStringLiteral("id"), Json::orNull(line.product ? std::optional(line.product->id) : std::nullopt)},
                         {QStringLiteral("unit"), idOrNull(line.unit ? std::optional(line.unit->id) : std::nullopt)}});
    o.insert(QStringLiteral("quantity"), line.quantity);
    o.insert(QStringLiteral("unit_price"), Json::orNull(line.unitPrice));
    if (!line.taxes.isEmpty() && !line.taxes.first().id.isEmpty()) {
        QJsonArray taxes;
        for (const SellingTaxes &t : line.taxes)
            taxes.append(QJsonObject{{QStringLiteral("code"), t.code},
                                     {QStringLiteral("id"), t.id},
                                     {QStringLiteral("name"), t.name},
                                     {QStringLiteral("rate"), t.rate}});
        o.insert(QStringLiteral("taxes"), taxes);
    }
    o.insert(QStringLiteral("description"), line.description);
    o.insert(QStringLiteral("note"), line.note);
    o.insert(QStringLiteral("is_take_away"), line.isTakeAway ? QJsonValue(*line.isTakeAway) : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("id"), Json::orNull(line.id));
    const Discount &d = line.discount;
    if (forEdit) {
        if (!d.type.isEmpty())
            o.insert(QStringLiteral("discount"), d.toJson());
    } else if (d.type == u"rate") {
        o.insert(QStringLiteral("discount"), QJsonObject{{QStringLiteral("type"), d.type}, {QStringLiteral("rate"), d.rate}});
    } else if (d.type == u"amount") {
        o.insert(QStringLiteral("discount"), QJsonObject{{QStringLiteral("type"), d.type}, {QStringLiteral("amount"), d.amount}});
    }
    return o;
}

QJsonArray saleLines(const SalesInvoice &sale, bool forEdit)
{
    QJsonArray out;
    for (const OrderItems &line : sale.lineItems)
        out.append(saleLine(line, forEdit));
    return out;
}

// Payment lines of a completed sale: both amounts are the line's amount_origin.
QJsonArray salePayments(const SalesInvoice &sale)
{
    QJsonArray out;
    for (const PaymentOrders &p : sale.payments) {
        if (!p.paymentMethod) {
            out.append(QJsonObject{{QStringLiteral("is_cash"), p.isCash},
                                   {QStringLiteral("amount"), p.amountOrigin},
                                   {QStringLiteral("amount_origin"), p.amountOrigin}});
        } else {
            out.append(QJsonObject{{QStringLiteral("is_cash"), p.isCash},
                                   {QStringLiteral("amount_origin"), p.amountOrigin},
                                   {QStringLiteral("amount"), p.amountOrigin},
                                   {QStringLiteral("payment_method"), idOrNull(p.paymentMethod->id)},
                                   {QStringLiteral("description"), p.description}});
        }
    }
    return out;
}

QJsonValue firstOrder(const SalesInvoice &sale)
{
    return sale.orders.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(idOnly(sale.orders.first().id));
}

void addDownPayment(QJsonObject &o, const SalesInvoice &sale)
{
    if (sale.downPayment.amount != 0)
        o.insert(QStringLiteral("down_payment"), QJsonObject{{QStringLiteral("status"), sale.downPayment.status},
                                                             {QStringLiteral("amount"), sale.downPayment.amount}});
}

// The removals shared by the post and the edit of a completed sale.
void removeEmptyParts(QJsonObject &o, const SalesInvoice &sale)
{
    if (sale.others.isEmpty())
        o.remove(QStringLiteral("others"));
    if (sale.otherFields.isEmpty())
        o.remove(QStringLiteral("other_fields"));
    // A paid held order carries the table itself.
    if (!sale.orders.isEmpty()) {
        o.remove(QStringLiteral("dine_in_table_code"));
        o.remove(QStringLiteral("dine_in_tables"));
    }
    if (!sale.dineInTables.isEmpty() && sale.dineInTables.first().id.isEmpty())
        o.remove(QStringLiteral("dine_in_tables"));
}

// The final discount of a posted sale: only the part its input kind names, with the discount kind beside it.
void addPostedFinalDiscount(QJsonObject &o, const FinalDiscount &fd)
{
    if (fd.inputType == u"rate") {
        o.insert(QStringLiteral("final_discount"), QJsonObject{{QStringLiteral("input_type"), fd.inputType},
                                                               {QStringLiteral("rate"), fd.rate},
                                                               {QStringLiteral("type"), fd.type}});
        o.insert(QStringLiteral("transaction_discountfinal"), fd.type);
    } else if (fd.inputType == u"amount") {
        o.insert(QStringLiteral("final_discount"), QJsonObject{{QStringLiteral("input_type"), fd.inputType},
                                                               {QStringLiteral("amount"), fd.amount},
                                                               {QStringLiteral("amount_origin"), fd.amount},
                                                               {QStringLiteral("type"), fd.type}});
        o.insert(QStringLiteral("transaction_discountfinal"), fd.type);
    }
}

// The body of a completed sale. The edit names the sale, sends the whole final discount (none at a
// rate of 0) and its reason; the post sends the receivable and the final discount of its input kind.
QJsonObject saleBody(const SalesInvoice &sale, bool forEdit)
{
    QJsonObject o{{QStringLiteral("number"), sale.number},
                  {QStringLiteral("type"), sale.type},
                  {QStringLiteral("status"), sale.status},
                  {QStringLiteral("payment_status"), sale.paymentStatus},
                  {QStringLiteral("customer"), idOnly(sale.customer.id)},
                  {QStringLiteral("order_type"), sale.orderType},
                  {QStringLiteral("order"), firstOrder(sale)},
                  {QStringLiteral("date"), sale.date},
                  {QStringLiteral("time"), sale.time},
                  {QStringLiteral("description"), sale.description},
                  {QStringLiteral("is_recalculated"), sale.isRecalculated},
                  {QStringLiteral("line_items"), saleLines(sale, forEdit)},
                  {QStringLiteral("used_promos"), usedPromosBody(sale.usedPromos)},
                  {QStringLiteral("dine_in_table_code"), sale.dineInTableCode.value_or(QStringLiteral(""))},
                  {QStringLiteral("dine_in_tables"), JsonList::write(sale.dineInTables)},
                  {QStringLiteral("others"), JsonList::write(sale.others)},
                  {QStringLiteral("other_fields"), JsonList::write(sale.otherFields)},
                  {QStringLiteral("payments"), salePayments(sale)},
                  {QStringLiteral("warehouse"), idOnly(sale.warehouse.id)},
                  {QStringLiteral("department"), idOnly(departmentId(sale))},
                  {QStringLiteral("total_amount"), sale.totalAmount},
                  {QStringLiteral("pos_payment_amount"), sale.posPaymentAmount}};
    if (forEdit) {
        o.insert(QStringLiteral("id"), sale.id);
        o.insert(QStringLiteral("reason"), kEditReason);
        if (sale.finalDiscount.rate != 0)
            o.insert(QStringLiteral("final_discount"), sale.finalDiscount.toJson());
    } else {
        o.insert(QStringLiteral("receivable"), sale.receivable);
        o.insert(QStringLiteral("receivable_origin"), sale.receivableOrigin);
        addPostedFinalDiscount(o, sale.finalDiscount);
    }
    addDownPayment(o, sale);
    removeEmptyParts(o, sale);
    return o;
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

} // namespace

void PaymentRepository::rewriteFreeLines(SalesInvoice &sale)
{
    for (OrderItems &line : sale.lineItems) {
        if (line.unitPrice.value_or(0) == 0) {
            line.unitPrice = 1;
            line.discount = Discount{QStringLiteral("rate"), 1, 100};
        }
    }
}

QJsonObject PaymentRepository::postOrderBody(const SalesInvoice &sale)
{
    return saleBody(sale, false);
}

QJsonObject PaymentRepository::editOrderBody(const SalesInvoice &sale)
{
    return saleBody(sale, true);
}

QJsonObject PaymentRepository::cartBody(const SalesInvoice &sale, bool isEdit)
{
    FormSalesInvoice f;
    f.id = isEdit ? sale.id : QString();
    f.number = sale.number;
    f.date = sale.date;
    f.type = sale.type;
    f.orderType = sale.orderType;
    f.customerId = sale.customer.id;
    f.order = FormOrderTransaction{QString()};
    f.description = sale.description;
    f.payments = sale.payments;
    f.time = sale.time;
    f.amount = sale.totalAmount;
    f.amountOrigin = sale.totalAmountOrigin;
    f.lineItems = sale.lineItems;
    f.isRecalculated = sale.isRecalculated;
    f.status = sale.status;
    f.paymentStatus = sale.paymentStatus;
    f.dineInTableCode = sale.dineInTableCode.value_or(QString());
    f.dineInTables = sale.dineInTables;
    f.departmentId = departmentId(sale);
    f.warehouseId = sale.warehouse.id;
    f.others = sale.others;
    f.otherFields = sale.otherFields;
    if (sale.finalDiscount.rate != 0)
        f.finalDiscount = sale.finalDiscount;
    f.posPaymentAmount = sale.posPaymentAmount;
    f.reason = isEdit ? kEditReason : QString();
    f.created = sale.created;
    f.updated = sale.updated;
    return f.toJson();
}

QCoro::Task<SalesInvoice> PaymentRepository::send(Call call, SalesInvoice sale, QJsonObject body)
{
    const bool isEdit = call == Call::EditOrder || call == Call::EditCart;
    std::optional<HttpFailure> failure;
    HttpResponse response;
    try {
        if (isEdit)
            response = co_await m_dio.put(QStringLiteral("/sales_invoices/") + pathSegment(sale.id), body);
        else
            response = co_await m_dio.post(QStringLiteral("/sales_invoices?"), body);
    } catch (const HttpFailure &f) {
        failure = f;
    }
    if (failure) {
        // Without an error body nothing is known about the sale: the row stays as it was.
        if (!failure->hasResponse() || !failure->response()->body.isObject())
            throw *failure;
        const FetchError error = FetchError::fromJson(failure->response()->body.toObject());
        co_await setErrorOrder(error, sale, isEdit);
        throw ServerError(error.error);
    }
    SalesInvoice copy = SalesInvoice::fromJson(response.body.toObject());
    // An answer that is no sale must not replace the stored one.
    if (!response.body.isObject() || copy.id.isEmpty())
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("The answer holds no sales invoice"), response.request);
    co_return copy;
}

QCoro::Task<SalesInvoice> PaymentRepository::postAPIOrder(SalesInvoice sale)
{
    rewriteFreeLines(sale);
    if (!sale.orders.isEmpty()) {
        const QString orderId = co_await getExistedSalesOrderId(sale);
        sale.orders[0].id = orderId;
    }
    const QJsonObject body = postOrderBody(sale);
    qCDebug(lcHttp).noquote() << QStringLiteral("postAPIOrder BODY :") << Json::compact(Mask::json(body));
    SalesInvoice copy = co_await send(Call::PostOrder, sale, body);
    if (copy.usedPromos.size() != sale.usedPromos.size())
        copy.usedPromos = sale.usedPromos;
    co_await deleteAndPush(sale.id, copy);
    co_return copy;
}

QCoro::Task<SalesInvoice> PaymentRepository::editAPIOrder(SalesInvoice sale)
{
    rewriteFreeLines(sale);
    SalesInvoice copy = co_await send(Call::EditOrder, sale, editOrderBody(sale));
    settleLocally("salesInvoiceEdit", [&] { DBProvider::db().salesInvoiceEdit(copy, sale.id); });
    co_return copy;
}

QCoro::Task<> PaymentRepository::postAPICart(SalesInvoice sale)
{
    rewriteFreeLines(sale);
    const SalesInvoice copy = co_await send(Call::PostCart, sale, cartBody(sale, false));
    settleLocally("salesInvoiceEdit", [&] { DBProvider::db().salesInvoiceEdit(copy, sale.id); });
}

QCoro::Task<> PaymentRepository::editAPICart(SalesInvoice sale)
{
    rewriteFreeLines(sale);
    const SalesInvoice copy = co_await send(Call::EditCart, sale, cartBody(sale, true));
    settleLocally("salesInvoiceEdit", [&] { DBProvider::db().salesInvoiceEdit(copy, sale.id); });
}

QCoro::Task<std::optional<SalesInvoice>> PaymentRepository::findByNumber(QString number)
{
    HttpResponse response;
    try {
        response = co_await m_dio.get(QStringLiteral("/sales_invoices?number=") + encodeQueryValue(number));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A list answer that cannot be read says nothing about the number: it is no answer.
    if (const std::optional<QString> fault = listPageFault(response.body, PageCountKey::TotalPage))
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("unreadable list answer: ") + *fault, response.request);
    std::optional<SalesInvoice> found;
    for (const QJsonValue &v : response.body.toObject().value(QStringLiteral("results")).toArray()) {
        const QJsonObject doc = v.toObject();
        if (Json::text(doc, QStringLiteral("number")) == number) {
            found = SalesInvoice::fromJson(doc);
            break;
        }
    }
    co_return found;
}

QCoro::Task<QString> PaymentRepository::getExistedSalesOrderId(SalesInvoice sale)
{
    QString id;
    if (sale.orders.isEmpty())
        co_return id;
    QueryParam param;
    param.filter = QStringLiteral("number = ?");
    param.filterArgs = {sale.orders.first().number};
    const QList<Order> found = DBProvider::db().getLocalOrderInvoice(param);
    if (found.isEmpty())
        co_return id;
    // Extra copies of the order go, but only those the server already holds: an unsent order is
    // never dropped without the user's word.
    for (qsizetype i = 1; i < found.size(); ++i) {
        if (found.at(i).isSynced())
            DBProvider::db().orderInvoiceDelete(found.at(i));
    }
    id = found.first().id;
    co_return id;
}

QCoro::Task<> PaymentRepository::setErrorOrder(FetchError error, SalesInvoice sale, bool refusedEdit)
{
    const QString message = error.error.message;
    sale.synced = message.contains(QStringLiteral("used"));
    sale.errorMessage = message;
    // The edit mark stays as it was on a refused edit; an unset mark reads as set.
    sale.isEdit = refusedEdit ? sale.isEdited() : false;
    settleLocally("salesInvoiceEdit", [&] { DBProvider::db().salesInvoiceEdit(sale, sale.id); });
    Notifier::instance()->warning(message);
    co_return;
}

QCoro::Task<> PaymentRepository::deleteAndPush(QString localId, SalesInvoice serverCopy)
{
    // One transaction: the row is never gone without its replacement.
    settleLocally("deleteAndPush", [&] {
        DBProvider::db().inTransaction([&] {
            SalesInvoice local;
            local.id = localId;
            DBProvider::db().salesInvoiceDelete(local);
            DBProvider::db().salesInvoiceAdd(serverCopy);
        });
    });
    co_return;
}

QCoro::Task<> PaymentRepository::postLocalTransaction(SalesInvoice sale, std::optional<Order> heldOrder)
{
    DBProvider::db().inTransaction([&] {
        DBProvider::db().salesInvoiceAdd(sale);
        // An order paid from the server's list may have no row here: it gets one, so that its new
        // state waits for the order upload all the same.
        if (heldOrder && DBProvider::db().orderInvoiceEdit(*heldOrder, heldOrder->id) == 0)
            DBProvider::db().orderInvoiceReplace(*heldOrder);
    });
    co_return;
}

QCoro::Task<> PaymentRepository::deleteLocalTransaction(QString saleId)
{
    SalesInvoice sale;
    sale.id = saleId;
    DBProvider::db().salesInvoiceDelete(sale);
    qCDebug(lcApp) << "DELETED";
    co_return;
}

QCoro::Task<> PaymentRepository::editLocalTransaction(Order order)
{
    DBProvider::db().orderInvoiceEdit(order, order.id);
    co_return;
}

QCoro::Task<> PaymentRepository::postLocalOrderTransaction(Order order)
{
    DBProvider::db().orderInvoiceReplace(order);
    co_return;
}

QCoro::Task<SalesInvoice> PaymentRepository::checkSalesInvoiceById(QString id)
{
    HttpResponse response;
    try {
        response = co_await m_dio.get(QStringLiteral("/sales_invoices/") + pathSegment(id));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    SalesInvoice sale = SalesInvoice::fromJson(response.body.toObject());
    co_return sale;
}

QCoro::Task<QJsonValue> PaymentRepository::sendEmail(QJsonObject email)
{
    const QString token = Preferences::instance()->getString(QStringLiteral("access_token"));
    // The notification service takes the bearer only, without the company's headers.
    Headers headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token},
                    {QStringLiteral("customUrl"), Config::notificationUrl()},
                    {QStringLiteral("withoutglobal"), QStringLiteral("true")}};
    HttpResponse response;
    try {
        response = co_await m_dio.post(QStringLiteral("/send-email"), QJsonValue(email), headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    QJsonValue answer = response.body;
    co_return answer;
}
