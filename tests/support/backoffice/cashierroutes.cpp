#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kShifts = QStringLiteral("shift_managements");

// A shift closed short of the system's cash, with cash under two names, a non-cash method and two
// invoices not yet uploaded: what the close-cashier summary is shown with.
QJsonObject closedShift()
{
    auto sale = [](const char *id, const char *type, const char *name, double amount) {
        return QJsonObject{{"payment_method", QJsonObject{{"id", id}, {"type", type}, {"code", id}, {"name", name}}},
                           {"amount", amount}};
    };
    return QJsonObject{
        {"id", "shift-closed-1"},
        {"status", "finished"},
        {"cash_amount",
         QJsonObject{{"beginning_balance", 200000}, {"mutation_in", 50000}, {"mutation_out", 30000}, {"ending_balance", 240000}}},
        {"sales_amount", QJsonArray{sale("pm-cash", "cash", "Cash", 100000), sale("pm-cash", "cash", "Cash", 50000),
                                    sale("pm-tunai", "cash", "Tunai", 75000), sale("pm-qris", "qris", "QRIS", 20000)}},
        {"sales_count", 1250},
        {"canceled_sales_count", 2},
        {"sales_summary", QJsonObject{{"subtotal", 250000}, {"total_amount", 245000}, {"total_discount", 15000},
                                      {"total_other", 5000}, {"total_tax", 5000}}},
        {"tax_amount", "5000"},
        {"service_charge_amount", "5000"},
        {"unsync_invoice_numbers", QJsonArray{"INV-0001", "INV-0002"}},
        {"created", QJsonObject{{"time", "2026-12-26T08:00:00.000Z"},
                                {"user", QJsonObject{{"id", "u-1"}, {"name", "Sari Kasir"}, {"email", "sari@toko.test"}}}}},
        {"updated", QJsonObject{{"time", "2026-12-26T16:30:00.000Z"}}},
        {"reason", ""},
        {"date", "2026-12-26"},
        {"time", "15:00:00"},
    };
}
} // namespace

void addCashierRoutes(BackOffice &office)
{
    // One shift by id: a stored one, else the closed shift every company has.
    office.route(QStringLiteral("GET"), QStringLiteral("/shift_managements/(?!current$)([^/]+)"), [&office](const Request &r) {
        const QString id = r.captures.value(1);
        if (const auto stored = office.find(r.slug, kShifts, id))
            return Reply::json(*stored);
        const QJsonObject closed = closedShift();
        if (id == closed.value(QStringLiteral("id")).toString())
            return Reply::json(closed);
        return Reply::error(404, QStringLiteral("Shift not found"));
    });
}
