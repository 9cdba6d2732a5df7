#include "backoffice.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kShifts = QStringLiteral("shift_managements");

std::optional<QJsonObject> openShift(BackOffice &office, const QString &slug)
{
    for (const QJsonObject &shift : office.records(slug, kShifts))
        if (shift.value(QStringLiteral("status")).toString() == u"on_process")
            return shift;
    return std::nullopt;
}

double number(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toDouble();
}

double lineGross(const QJsonObject &line)
{
    return number(line, "quantity") * number(line, "unit_price");
}

// A line's discount as the client sends it: a rate of the line, or an amount of money.
double lineDiscount(const QJsonObject &line)
{
    const QJsonObject discount = line.value(QStringLiteral("discount")).toObject();
    const QString type = discount.value(QStringLiteral("type")).toString();
    if (type == u"rate")
        return lineGross(line) * number(discount, "rate") / 100;
    if (type == u"amount")
        return number(discount, "amount");
    return 0;
}

// The summary figures of one sale as the server works them out from what the client sends, by the
// till's own arithmetic: the lines with their discounts and first taxes, the final discount (taken
// before tax, or on the taxed subtotal) and the other charges. A figure the sale carries stands.
QJsonObject saleFigures(const QJsonObject &sale)
{
    const QJsonArray lines = sale.value(QStringLiteral("line_items")).toArray();
    double gross = 0;
    double subtotal = 0;
    for (const QJsonValue &l : lines) {
        gross += lineGross(l.toObject());
        subtotal += lineGross(l.toObject()) - lineDiscount(l.toObject());
    }
    const QJsonObject final = sale.value(QStringLiteral("final_discount")).toObject();
    const bool amountGiven = final.value(QStringLiteral("input_type")).toString() == u"amount";
    const bool beforeTax = final.value(QStringLiteral("type")).toString().compare(u"before_taxes", Qt::CaseInsensitive) == 0;
    const auto taxOf = [&](double finalDiscount) {
        double tax = 0;
        for (const QJsonValue &l : lines) {
            const QJsonObject line = l.toObject();
            const QJsonArray taxes = line.value(QStringLiteral("taxes")).toArray();
            if (!taxes.isEmpty())
                tax += (lineGross(line) - lineDiscount(line) - finalDiscount) * number(taxes.first().toObject(), "rate") / 100;
        }
        return tax;
    };
    double finalDiscount = 0;
    double tax = 0;
    if (beforeTax) {
        finalDiscount = amountGiven ? number(final, "amount") : subtotal * number(final, "rate") / 100;
        tax = taxOf(finalDiscount);
    } else {
        tax = taxOf(0);
        finalDiscount = amountGiven ? number(final, "amount") : (subtotal + tax) * number(final, "rate") / 100;
    }
    double other = 0;
    for (const QJsonValue &o : sale.value(QStringLiteral("others")).toArray())
        other += number(o.toObject(), "amount");
    QJsonObject figures{{"subtotal", gross},
                        {"total_amount", number(sale, "total_amount")},
                        {"total_discount", gross - subtotal + finalDiscount},
                        {"total_other", other},
                        {"total_tax", tax}};
    for (const char *key : {"subtotal", "total_discount", "total_other", "total_tax"}) {
        if (sale.value(QLatin1String(key)).isDouble())
            figures.insert(QLatin1String(key), sale.value(QLatin1String(key)));
    }
    return figures;
}

// The shift with what was sold in it, as the server counts: every sale its cashier stored from the
// shift's opening on (not a draft, not an opening-balance document) adds to the figures the shift
// holds (none for a shift opened here; a fixture's shift may hold some already). Each payment adds its amount to
// its method's entry of "sales_amount" and, paid in cash, to the cash taken in ("mutation_in"): the
// amount paid towards the bill, the change given back not included. A voided sale is counted apart.
QJsonObject withSales(BackOffice &office, const QString &slug, QJsonObject shift)
{
    const QJsonObject created = shift.value(QStringLiteral("created")).toObject();
    const QString opened = created.value(QStringLiteral("time")).toString();
    const QString cashier = created.value(QStringLiteral("user")).toObject().value(QStringLiteral("email")).toString();
    QJsonObject cash = shift.value(QStringLiteral("cash_amount")).toObject();
    double cashIn = number(cash, "mutation_in");
    qint64 count = shift.value(QStringLiteral("sales_count")).toInteger();
    qint64 canceled = shift.value(QStringLiteral("canceled_sales_count")).toInteger();
    QJsonObject summary = shift.value(QStringLiteral("sales_summary")).toObject();
    for (const char *key : {"subtotal", "total_amount", "total_discount", "total_other", "total_tax"})
        summary.insert(QLatin1String(key), number(summary, key));
    QJsonArray salesAmount = shift.value(QStringLiteral("sales_amount")).toArray();
    QStringList methodOrder;
    QHash<QString, QJsonObject> methods;
    QHash<QString, double> amounts;
    for (const QJsonObject &sale : office.records(slug, QStringLiteral("sales_invoices"))) {
        const QJsonObject made = sale.value(QStringLiteral("created")).toObject();
        if (made.value(QStringLiteral("time")).toString() < opened
            || made.value(QStringLiteral("user")).toObject().value(QStringLiteral("email")).toString() != cashier)
            continue;
        const QString status = sale.value(QStringLiteral("status")).toString();
        if (status == u"draft" || sale.value(QStringLiteral("is_beginning_balance")).toBool())
            continue;
        if (status == u"void" || status == u"canceled") {
            ++canceled;
            continue;
        }
        ++count;
        const QJsonObject figures = saleFigures(sale);
        for (const char *key : {"subtotal", "total_amount", "total_discount", "total_other", "total_tax"})
            summary.insert(QLatin1String(key), number(summary, key) + number(figures, key));
        for (const QJsonValue &p : sale.value(QStringLiteral("payments")).toArray()) {
            const QJsonObject payment = p.toObject();
            // The clients send the method by id; the shift names it in full.
            QJsonObject method = payment.value(QStringLiteral("payment_method")).toObject();
            if (const auto stored = office.find(slug, QStringLiteral("payment_methods"), method.value(QStringLiteral("id")).toString()))
                method = *stored;
            const double amount = payment.contains(QStringLiteral("amount")) ? number(payment, "amount")
                                                                             : number(payment, "amount_origin");
            const QString id = method.value(QStringLiteral("id")).toString();
            if (!methods.contains(id)) {
                methodOrder.append(id);
                methods.insert(id, QJsonObject{{"id", id}, {"type", method.value(QStringLiteral("type"))},
                                               {"code", method.value(QStringLiteral("code"))}, {"name", method.value(QStringLiteral("name"))}});
            }
            amounts[id] += amount;
            if (payment.value(QStringLiteral("is_cash")).toBool() || method.value(QStringLiteral("type")).toString() == u"cash")
                cashIn += amount;
        }
    }
    for (const QString &id : methodOrder)
        salesAmount.append(QJsonObject{{"payment_method", methods.value(id)}, {"amount", amounts.value(id)}});
    cash.insert(QStringLiteral("mutation_in"), cashIn);
    shift.insert(QStringLiteral("cash_amount"), cash);
    shift.insert(QStringLiteral("sales_amount"), salesAmount);
    shift.insert(QStringLiteral("sales_count"), count);
    shift.insert(QStringLiteral("canceled_sales_count"), canceled);
    shift.insert(QStringLiteral("sales_summary"), summary);
    return shift;
}
} // namespace

// The shift calls the cashier sheet makes: the current shift, opening one and closing it. At most
// one shift is open per company; the list by created time is the generic list of the collection.
void addShiftRoutes(BackOffice &office)
{
    // The shifts listed: an open shift with what was sold in it so far, as the current shift answers
    // it (a closed one keeps the figures of its close).
    office.route(QStringLiteral("GET"), QStringLiteral("/shift_managements"), [&office](const Request &r) {
        Reply reply = office.listPage(r, r.slug, kShifts);
        QJsonObject page = QJsonDocument::fromJson(reply.body).object();
        if (reply.status != 200 || !page.value(QStringLiteral("results")).isArray())
            return reply;
        QJsonArray results;
        for (const QJsonValue &v : page.value(QStringLiteral("results")).toArray()) {
            const QJsonObject shift = v.toObject();
            const bool open = shift.value(QStringLiteral("status")).toString() == u"on_process";
            results.append(open ? withSales(office, r.slug, shift) : shift);
        }
        page.insert(QStringLiteral("results"), results);
        reply.body = QJsonDocument(page).toJson(QJsonDocument::Compact);
        return reply;
    });
    // No open shift answers an empty status, as the server does.
    office.route(QStringLiteral("GET"), QStringLiteral("/shift_managements/current"), [&office](const Request &r) {
        const std::optional<QJsonObject> open = openShift(office, r.slug);
        return Reply::json(open ? withSales(office, r.slug, *open) : QJsonObject{{"status", ""}, {"message", "no active shift"}});
    });
    office.route(QStringLiteral("POST"), QStringLiteral("/shift_managements"), [&office](const Request &r) {
        if (openShift(office, r.slug))
            return Reply::error(422, QStringLiteral("A shift is already open"));
        const QJsonObject body = r.json().toObject();
        const QJsonObject cash = body.value(QStringLiteral("cash_amount")).toObject();
        if (!cash.value(QStringLiteral("beginning_balance")).isDouble())
            return Reply::error(422, QStringLiteral("cash_amount.beginning_balance must be a number"));
        QJsonObject doc{{"status", "on_process"},
                        {"date", body.value(QStringLiteral("date"))},
                        {"time", body.value(QStringLiteral("time"))},
                        {"cash_amount", QJsonObject{{"beginning_balance", cash.value(QStringLiteral("beginning_balance"))},
                                                    {"mutation_in", 0}, {"mutation_out", 0}, {"ending_balance", 0}}},
                        {"sales_amount", QJsonArray{}},
                        {"unsync_invoice_numbers", QJsonArray{}}};
        const std::optional<QJsonObject> stored = office.insert(r.slug, kShifts, doc, r.userEmail);
        return stored ? Reply::json(*stored, 201) : Reply::error(500, QStringLiteral("Shift not stored"));
    });
    office.route(QStringLiteral("PATCH"), QStringLiteral("/shift_managements/([^/]+)"), [&office](const Request &r) {
        const QString id = r.captures.value(1);
        const std::optional<QJsonObject> shift = office.find(r.slug, kShifts, id);
        if (!shift)
            return Reply::error(404, QStringLiteral("Shift not found"));
        if (shift->value(QStringLiteral("status")).toString() != u"on_process")
            return Reply::error(422, QStringLiteral("The shift is already closed"));
        const QJsonObject body = r.json().toObject();
        const QJsonValue ending = body.value(QStringLiteral("cash_amount")).toObject().value(QStringLiteral("ending_balance"));
        if (!ending.isDouble())
            return Reply::error(422, QStringLiteral("cash_amount.ending_balance must be a number"));
        // Closed, the shift keeps the figures of what was sold in it.
        const QJsonObject counted = withSales(office, r.slug, *shift);
        QJsonObject cash = counted.value(QStringLiteral("cash_amount")).toObject();
        cash.insert(QStringLiteral("ending_balance"), ending);
        const QJsonObject fields{{"status", "finished"},
                                 {"cash_amount", cash},
                                 {"sales_amount", counted.value(QStringLiteral("sales_amount"))},
                                 {"sales_count", counted.value(QStringLiteral("sales_count"))},
                                 {"canceled_sales_count", counted.value(QStringLiteral("canceled_sales_count"))},
                                 {"sales_summary", counted.value(QStringLiteral("sales_summary"))},
                                 {"unsync_invoice_numbers", body.value(QStringLiteral("unsync_invoice_numbers")).toArray()},
                                 {"reason", body.value(QStringLiteral("reason"))}};
        const std::optional<QJsonObject> saved = office.update(r.slug, kShifts, id, fields);
        return saved ? Reply::json(*saved) : Reply::error(404, QStringLiteral("Shift not found"));
    });
}
