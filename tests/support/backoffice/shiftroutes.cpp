#include "backoffice.h"

#include <QHash>
#include <QJsonArray>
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
        for (const char *key : {"subtotal", "total_amount", "total_discount", "total_other", "total_tax"})
            summary.insert(QLatin1String(key), number(summary, key) + number(sale, key));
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
