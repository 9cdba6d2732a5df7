#include "backoffice.h"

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
} // namespace

// The shift calls the cashier sheet makes: the current shift, opening one and closing it. At most
// one shift is open per company; the list by created time is the generic list of the collection.
void addShiftRoutes(BackOffice &office)
{
    // No open shift answers an empty status, as the server does.
    office.route(QStringLiteral("GET"), QStringLiteral("/shift_managements/current"), [&office](const Request &r) {
        const std::optional<QJsonObject> open = openShift(office, r.slug);
        return Reply::json(open ? *open : QJsonObject{{"status", ""}, {"message", "no active shift"}});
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
        QJsonObject cash = shift->value(QStringLiteral("cash_amount")).toObject();
        cash.insert(QStringLiteral("ending_balance"), ending);
        const QJsonObject fields{{"status", "finished"},
                                 {"cash_amount", cash},
                                 {"unsync_invoice_numbers", body.value(QStringLiteral("unsync_invoice_numbers")).toArray()},
                                 {"reason", body.value(QStringLiteral("reason"))}};
        const std::optional<QJsonObject> saved = office.update(r.slug, kShifts, id, fields);
        return saved ? Reply::json(*saved) : Reply::error(404, QStringLiteral("Shift not found"));
    });
}
