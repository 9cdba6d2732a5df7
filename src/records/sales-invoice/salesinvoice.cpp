/*
 * Converts a completed sale between JSON and SalesInvoice. Most fields are read and written by
 * name, while the twenty money totals go through one table that pairs each wire key with a member,
 * which both directions loop over. The table is the only state shared between calls and is
 * constant once built. Totals are copied as received and are not recomputed from the lines or
 * payments.
 */
#include "core/json.h"
#include "records/sales-invoice/salesinvoice.h"

// Returns the same table on each call. It is a function-local static, so it is built once, on the
// first call, and the returned reference stays valid afterwards.
const std::array<SalesInvoice::Amount, 20> &SalesInvoice::amounts()
{
    // The 20 here must agree with the declaration and with the number of rows. A surplus row fails
    // to compile, but a missing one compiles and leaves a last entry with a null key and a null
    // member pointer, which both loops would then use.
    static const std::array<Amount, 20> list{{
        {"subtotal_origin", &SalesInvoice::subtotalOrigin},
        {"subtotal", &SalesInvoice::subtotal},
        {"total_discount_origin", &SalesInvoice::totalDiscountOrigin},
        {"total_discount", &SalesInvoice::totalDiscount},
        {"subtotal_before_tax_origin", &SalesInvoice::subtotalBeforeTaxOrigin},
        {"subtotal_before_tax", &SalesInvoice::subtotalBeforeTax},
        {"total_tax_origin", &SalesInvoice::totalTaxOrigin},
        {"total_tax", &SalesInvoice::totalTax},
        {"total_cash_amount_origin", &SalesInvoice::totalCashAmountOrigin},
        {"total_cash_amount", &SalesInvoice::totalCashAmount},
        {"total_amount_origin", &SalesInvoice::totalAmountOrigin},
        {"total_amount", &SalesInvoice::totalAmount},
        {"total_paid_origin", &SalesInvoice::totalPaidOrigin},
        {"total_paid", &SalesInvoice::totalPaid},
        {"total_other", &SalesInvoice::totalOther},
        {"receivable_origin", &SalesInvoice::receivableOrigin},
        {"receivable", &SalesInvoice::receivable},
        {"balance_origin", &SalesInvoice::balanceOrigin},
        {"balance", &SalesInvoice::balance},
        {"pos_payment_amount", &SalesInvoice::posPaymentAmount},
    }};
    return list;
}

// Assigns onto a default invoice. The nested records read themselves from their sub-objects, and
// the lists are read element by element type.
SalesInvoice SalesInvoice::fromJson(const QJsonObject &json)
{
    SalesInvoice s;
    s.id = Json::text(json, "id");
    // As in Order, the flags stay optional so that a missing one can later read as true while an
    // explicit false is kept.
    s.synced = Json::optStrictBool(json, "synced");
    s.isEdit = Json::optStrictBool(json, "isEdit");
    s.errorMessage = Json::text(json, "error_message");
    s.type = Json::text(json, "type");
    s.orderType = Json::text(json, "order_type");
    s.status = Json::text(json, "status");
    s.paymentStatus = Json::text(json, "payment_status");
    s.customer = Contact::fromJson(Json::object(json, "customer"));
    s.order = FormOrderTransaction::fromJson(Json::object(json, "order"));
    // These are complete Order records, each with its own lines of type LineItems, whereas the
    // invoice's own line_items below are OrderItems. The single "order" above is a third type, so
    // the three are not interchangeable.
    s.orders = JsonList::read<Order>(json.value(QStringLiteral("orders")));
    s.date = Json::text(json, "date");
    s.deliveryDates = Json::text(json, "delivery_dates");
    s.time = Json::text(json, "time");
    s.number = Json::text(json, "number");
    s.description = Json::text(json, "description");
    s.isRecalculated = Json::boolean(json, QStringLiteral("is_recalculated"));
    // Read as a whole number, with 1 passed as the fallback to match the member's initial value; a
    // fallback of 0 would spoil any multiplication by the rate.
    s.exchangeRate = Json::integer(json, QStringLiteral("exchange_rate"), 1);
    s.lineAmountType = Json::text(json, "line_amount_type");
    s.dineInTableCode = Json::optText(json, QStringLiteral("dine_in_table_code"));
    s.dineInTables = JsonList::read<DineInTables>(json.value(QStringLiteral("dine_in_tables")));
    s.lineItems = JsonList::read<OrderItems>(json.value(QStringLiteral("line_items")));
    s.usedPromos = JsonList::read<UsedPromo>(json.value(QStringLiteral("used_promos")));
    s.finalDiscount = FinalDiscount::fromJson(Json::object(json, "final_discount"));
    s.others = JsonList::read<OtherOrders>(json.value(QStringLiteral("others")));
    s.otherFields = JsonList::read<OtherFields>(json.value(QStringLiteral("other_fields")));
    s.warehouse = Warehouse::fromJson(Json::object(json, "warehouse"));
    s.department = Json::object(json, "department");
    s.payments = JsonList::read<PaymentOrders>(json.value(QStringLiteral("payments")));
    s.downPayment = DownPayment::fromJson(Json::object(json, "down_payment"));
    s.billingAddress = BillingAddress::fromJson(Json::object(json, "billing_address"));
    // Each row names a key and the member it fills: the row "total_paid" with 2500 in the JSON
    // sets s.totalPaid to 2500. A total that has no row in amounts() keeps its initial 0.
    for (const Amount &a : amounts())
        s.*(a.field) = Json::number(json, a.key);
    s.created = Created::fromJson(Json::object(json, "created"));
    s.updated = Updated::fromJson(Json::object(json, "updated"));
    return s;
}

// Mirrors fromJson. The object is built in two steps and isn't const, because the totals are added
// by the loop after the named fields.
QJsonObject SalesInvoice::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("synced"), isSynced()},
                  {QStringLiteral("isEdit"), isEdited()},
                  {QStringLiteral("error_message"), errorMessage},
                  {QStringLiteral("type"), type},
                  {QStringLiteral("order_type"), orderType},
                  {QStringLiteral("status"), status},
                  {QStringLiteral("payment_status"), paymentStatus},
                  {QStringLiteral("customer"), customer.toJson()},
                  {QStringLiteral("order"), order.toJson()},
                  {QStringLiteral("orders"), JsonList::write(orders)},
                  {QStringLiteral("date"), date},
                  {QStringLiteral("delivery_dates"), deliveryDates},
                  {QStringLiteral("time"), time},
                  {QStringLiteral("number"), number},
                  {QStringLiteral("description"), description},
                  {QStringLiteral("is_recalculated"), isRecalculated},
                  {QStringLiteral("exchange_rate"), exchangeRate},
                  {QStringLiteral("line_amount_type"), lineAmountType},
                  {QStringLiteral("dine_in_table_code"), Json::orNull(dineInTableCode)},
                  {QStringLiteral("dine_in_tables"), JsonList::write(dineInTables)},
                  {QStringLiteral("line_items"), JsonList::write(lineItems)},
                  {QStringLiteral("used_promos"), JsonList::write(usedPromos)},
                  {QStringLiteral("final_discount"), finalDiscount.toJson()},
                  {QStringLiteral("others"), JsonList::write(others)},
                  {QStringLiteral("other_fields"), JsonList::write(otherFields)},
                  {QStringLiteral("warehouse"), warehouse.toJson()},
                  {QStringLiteral("department"), department},
                  {QStringLiteral("payments"), JsonList::write(payments)},
                  {QStringLiteral("down_payment"), downPayment.toJson()},
                  {QStringLiteral("billing_address"), billingAddress.toJson()},
                  {QStringLiteral("created"), created.toJson()},
                  {QStringLiteral("updated"), updated.toJson()}};
    // insert replaces a value already stored under the same key, so a row in amounts() must not
    // reuse a key from the list above. The keys are plain char pointers and are wrapped as
    // Latin-1, which suits their ASCII text.
    for (const Amount &a : amounts())
        o.insert(QLatin1String(a.key), this->*(a.field));
    return o;
}
