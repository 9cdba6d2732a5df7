/*
 * Turns a draft sale into the JSON body that is posted; the conversion runs in this direction
 * only. toJson builds the whole object in one expression: nested records write themselves, lists
 * go through JsonList, and bare ids are wrapped by idOnly. No key is dropped when its value is
 * empty.
 */
#include "records/order/formsalesinvoice.h"

namespace {
// Wraps an id as an object, so customer id "7" goes out as {"id": "7"}. An empty id still gives an
// object with an empty text, not null.
QJsonObject idOnly(const QString &id)
{
    return {{QStringLiteral("id"), id}};
}
} // namespace

// A sale without a final discount sends null under that key. Both arms of the choice are wrapped
// in QJsonValue because an object and the Null constant have no common type for the conditional
// operator.
QJsonObject FormSalesInvoice::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("number"), number},
            {QStringLiteral("date"), date},
            {QStringLiteral("type"), type},
            {QStringLiteral("order_type"), orderType},
            {QStringLiteral("customer"), idOnly(customerId)},
            {QStringLiteral("order"), order.toJson()},
            {QStringLiteral("description"), description},
            {QStringLiteral("payments"), JsonList::write(payments)},
            {QStringLiteral("time"), time},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("amount_origin"), amountOrigin},
            {QStringLiteral("line_items"), JsonList::write(lineItems)},
            {QStringLiteral("is_recalculated"), isRecalculated},
            {QStringLiteral("status"), status},
            {QStringLiteral("payment_status"), paymentStatus},
            {QStringLiteral("dine_in_table_code"), dineInTableCode},
            {QStringLiteral("dine_in_tables"), JsonList::write(dineInTables)},
            {QStringLiteral("department"), idOnly(departmentId)},
            {QStringLiteral("warehouse"), idOnly(warehouseId)},
            {QStringLiteral("others"), JsonList::write(others)},
            {QStringLiteral("other_fields"), JsonList::write(otherFields)},
            {QStringLiteral("final_discount"), finalDiscount ? QJsonValue(finalDiscount->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("pos_payment_amount"), posPaymentAmount},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}
