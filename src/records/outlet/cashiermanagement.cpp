/*
 * Converts a cashier shift to and from JSON, with its drawer cash, its takings for each payment
 * method and its sales totals. CashierManagement::fromJson passes each nested object to the
 * fromJson of the matching struct, and toJson puts the parts together again under the same keys.
 * The figures are taken as given: no total is computed or checked against another. As the same
 * form is also kept as a preference, a key changed in one direction only would lose that value on
 * the next load.
 */
#include "records/outlet/cashiermanagement.h"

#include "core/json.h"
#include "core/jsonlist.h"

// The four doubles are matched to the members by position, so the order here must follow the
// struct. A swap of cash in and cash out would compile without complaint.
CashAmount CashAmount::fromJson(const QJsonObject &json)
{
    return CashAmount{Json::number(json, "beginning_balance"), Json::number(json, "mutation_in"),
                      Json::number(json, "mutation_out"), Json::number(json, "ending_balance")};
}

QJsonObject CashAmount::toJson() const
{
    return {{QStringLiteral("beginning_balance"), beginningBalance},
            {QStringLiteral("mutation_in"), mutationIn},
            {QStringLiteral("mutation_out"), mutationOut},
            {QStringLiteral("ending_balance"), endingBalance}};
}

// Also filled by position, here with five doubles: subtotal, total, discount, other, tax.
SalesSummary SalesSummary::fromJson(const QJsonObject &json)
{
    return SalesSummary{Json::number(json, "subtotal"), Json::number(json, "total_amount"),
                        Json::number(json, "total_discount"), Json::number(json, "total_other"),
                        Json::number(json, "total_tax")};
}

QJsonObject SalesSummary::toJson() const
{
    return {{QStringLiteral("subtotal"), subtotal},
            {QStringLiteral("total_amount"), totalAmount},
            {QStringLiteral("total_discount"), totalDiscount},
            {QStringLiteral("total_other"), totalOther},
            {QStringLiteral("total_tax"), totalTax}};
}

// The type is stored exactly as received, and isCash compares it with "cash" in lower case, so
// "Cash" would not count as cash.
SalesAmount::PaymentMethod SalesAmount::PaymentMethod::fromJson(const QJsonObject &json)
{
    return PaymentMethod{Json::text(json, "id"), Json::text(json, "type"), Json::text(json, "code"),
                         Json::text(json, "name")};
}

QJsonObject SalesAmount::PaymentMethod::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("code"), code},
            {QStringLiteral("name"), name}};
}

// A missing payment method gives a reference with empty texts, for which isCash is false; the
// amount is kept all the same.
SalesAmount SalesAmount::fromJson(const QJsonObject &json)
{
    return SalesAmount{PaymentMethod::fromJson(Json::object(json, "payment_method")), Json::number(json, "amount")};
}

QJsonObject SalesAmount::toJson() const
{
    return {{QStringLiteral("payment_method"), paymentMethod.toJson()}, {QStringLiteral("amount"), amount}};
}

CashierManagement CashierManagement::fromJson(const QJsonObject &json)
{
    CashierManagement c;
    c.id = Json::text(json, "id");
    c.status = Json::text(json, "status");
    c.message = Json::text(json, "message");
    // A shift that does not carry this key starts expanded, whereas synced and loading below start
    // as false.
    c.isExpand = Json::boolean(json, "isExpand", true);
    c.cashAmount = CashAmount::fromJson(Json::object(json, "cash_amount"));
    // There is one entry for each element of the list, and two entries with the same payment
    // method are not merged.
    c.salesAmount = JsonList::read<SalesAmount>(json.value(QStringLiteral("sales_amount")));
    c.salesCount = Json::integer(json, "sales_count");
    c.salesSummary = SalesSummary::fromJson(Json::object(json, "sales_summary"));
    c.canceledSalesCount = Json::integer(json, "canceled_sales_count");
    c.taxAmount = Json::number(json, "tax_amount"); // a number or the text of one
    // Text is turned into a number on reading, so "1500" becomes 1500 and toJson writes it back as
    // a number.
    c.serviceChargeAmount = Json::number(json, "service_charge_amount");
    for (const QJsonValue &v : Json::array(json, "unsync_invoice_numbers")) {
        // Entries that are not text are skipped, not converted: ["A1", 7, null, "A2"] gives "A1"
        // and "A2". Order and duplicates are kept, and the skipped entries are gone from what
        // toJson writes.
        if (v.isString())
            c.unsyncInvoiceNumbers.append(v.toString());
    }
    c.created = Created::fromJson(Json::object(json, "created"));
    c.updated = Updated::fromJson(Json::object(json, "updated"));
    c.synced = Json::boolean(json, "synced", false);
    c.loading = Json::boolean(json, "loading", false);
    c.reason = Json::text(json, "reason");
    c.date = Json::text(json, "date");
    c.time = Json::text(json, "time");
    return c;
}

// The status goes out as plain text, and isOpen depends on its exact spelling after the next read.
// Empty texts and zero amounts are written too, so a reader need not tell a missing key from an
// empty one.
QJsonObject CashierManagement::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("status"), status},
            {QStringLiteral("message"), message},
            {QStringLiteral("isExpand"), isExpand},
            {QStringLiteral("cash_amount"), cashAmount.toJson()},
            {QStringLiteral("sales_amount"), JsonList::write(salesAmount)},
            {QStringLiteral("sales_count"), salesCount},
            {QStringLiteral("sales_summary"), salesSummary.toJson()},
            {QStringLiteral("canceled_sales_count"), canceledSalesCount},
            {QStringLiteral("tax_amount"), taxAmount},
            {QStringLiteral("service_charge_amount"), serviceChargeAmount},
            {QStringLiteral("unsync_invoice_numbers"), QJsonArray::fromStringList(unsyncInvoiceNumbers)},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("synced"), synced},
            {QStringLiteral("loading"), loading},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("date"), date},
            {QStringLiteral("time"), time}};
}
