/*
 * Stores twelve finished shifts for the demo company, built from a fixed table of figures. Each
 * table row becomes one document, whose times are counted back from the office's clock while its
 * amounts stay the same. The users and payment methods are shared constants, so every shift names
 * them with the same ids.
 */
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kShifts = QStringLiteral("shift_managements");
// The closing Z is plain text in this format and converts nothing, so a time must go through
// toUTC() before it is written with it.
const QString kStamp = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");

// The demo company's user records (user_roles of demo.json): the shift list is filtered by these ids.
const QJsonObject kAdmin{{"id", "5b0f3c1e-8a51-5d0e-9a55-3c7e0b6f2a11"}, {"name", "Admin Demo"}, {"email", "admin@demo.test"}};
const QJsonObject kCashier{{"id", "9d2a7b44-1f63-5c8e-b0d2-6e4a9c1f7b22"}, {"name", "Sari Lestari"}, {"email", "cashier@demo.test"}};

QJsonObject method(const char *id, const char *type, const char *code, const char *name)
{
    return QJsonObject{{"id", id}, {"type", type}, {"code", code}, {"name", name}};
}

const QJsonObject kCash = method("3c9cb589-6488-5f46-a475-08fbbab4d27c", "cash", "CASH", "Tunai");
const QJsonObject kDebit = method("3dc97969-dec8-5100-ae03-29fa4bee78e3", "edc", "", "BANK CENTRAL ASIA DEBIT");
const QJsonObject kQris = method("14958cc4-efb9-5c60-9f10-bdbca32eca44", "qris", "QRIS", "QRIS");

QJsonObject sale(const QJsonObject &paymentMethod, double amount)
{
    return QJsonObject{{"payment_method", paymentMethod}, {"amount", amount}};
}

// The table fills this by position, so the order of the members must match the columns there.
struct DemoShift
{
    int daysAgo;
    QJsonObject user;
    // A local hour; a shift with daysAgo 0 does not use it.
    int openHour;
    int hours;
    double cash, debit, qris;
    double beginning, in, out;
    double shortage; // counted this much less than the system's cash
    QStringList unposted;
};

QJsonObject shiftDoc(const DemoShift &s, const QDateTime &now, int n)
{
    // The day is counted in local time, so an opening hour of 8 means eight in the morning where
    // the office runs.
    const QDate day = now.toLocalTime().date().addDays(-s.daysAgo);
    QDateTime opened(day, QTime(s.openHour, 0), Qt::LocalTime);
    QDateTime closed = opened.addSecs(s.hours * 3600);
    // Today's shift ended an hour ago, whatever the hour now.
    if (s.daysAgo == 0) {
        closed = now.addSecs(-3600);
        // At 15:00 a shift of 6 hours closes at 14:00 and opened at 08:00. Early in the day the
        // opening falls on yesterday, and the date field follows it.
        opened = closed.addSecs(-s.hours * 3600);
    }
    // A payment method without sales gets no entry, rather than one with amount 0.
    QJsonArray sales;
    if (s.cash > 0)
        sales.append(sale(kCash, s.cash));
    if (s.debit > 0)
        sales.append(sale(kDebit, s.debit));
    if (s.qris > 0)
        sales.append(sale(kQris, s.qris));
    const double total = s.cash + s.debit + s.qris;
    const double ending = s.beginning + s.in - s.shortage;
    QJsonArray unposted;
    for (const QString &number : s.unposted)
        unposted.append(number);
    // Date and time are local, while the created and updated stamps are the opening and closing in
    // UTC. The other figures follow from the row: a total of 1945000 gives int(43.2) + 1 = 44
    // sales, and a cancelled sale shows on days 0, 3, 6 and 9.
    return QJsonObject{
        {"id", QStringLiteral("demo-shift-%1").arg(n, 2, 10, QLatin1Char('0'))},
        {"status", "finished"},
        {"date", opened.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))},
        {"time", opened.toLocalTime().toString(QStringLiteral("HH:mm:ss"))},
        {"cash_amount", QJsonObject{{"beginning_balance", s.beginning}, {"mutation_in", s.in},
                                    {"mutation_out", s.out}, {"ending_balance", ending}}},
        {"sales_amount", sales},
        {"sales_count", int(total / 45000) + 1},
        {"canceled_sales_count", s.daysAgo % 3 == 0 ? 1 : 0},
        {"sales_summary", QJsonObject{{"subtotal", total}, {"total_amount", total}, {"total_discount", total * 0.02},
                                      {"total_other", total * 0.05}, {"total_tax", total * 0.1}}},
        {"unsync_invoice_numbers", unposted},
        {"reason", s.shortage > 0 ? QStringLiteral("Uang kembalian kurang") : QString()},
        {"created", QJsonObject{{"time", opened.toUTC().toString(kStamp)}, {"user", s.user}}},
        {"updated", QJsonObject{{"time", closed.toUTC().toString(kStamp)}}},
    };
}
} // namespace

// Closed shifts of the admin and the cashier over the last ten days, relative to the office's
// clock, so the shift history and its user filter have something to show. Always the same shifts.
void addDemoShiftHistory(BackOffice &office)
{
    // In each row the cash sales and the cash moved in are the same number, so change them
    // together.
    const QList<DemoShift> shifts = {
        {0, kCashier, 8, 6, 1250000, 480000, 215000, 500000, 1250000, 150000, 0, {}},
        {0, kAdmin, 0, 3, 520000, 180000, 95000, 200000, 520000, 50000, 0, {}},
        {1, kCashier, 8, 8, 1875000, 650000, 320000, 500000, 1875000, 200000, 25000, {}},
        {1, kAdmin, 16, 6, 940000, 0, 185000, 300000, 940000, 0, 0, {"INV/DEMO/0101", "INV/DEMO/0102"}},
        {2, kCashier, 8, 8, 1420000, 390000, 0, 500000, 1420000, 100000, 0, {}},
        {3, kAdmin, 9, 7, 760000, 220000, 140000, 250000, 760000, 50000, 0, {}},
        {4, kCashier, 8, 8, 2100000, 815000, 410000, 500000, 2100000, 300000, 0, {}},
        {5, kCashier, 8, 8, 1330000, 0, 0, 500000, 1330000, 0, 10000, {}},
        {6, kAdmin, 16, 5, 610000, 150000, 95000, 300000, 610000, 75000, 0, {}},
        {7, kCashier, 8, 8, 1585000, 540000, 260000, 500000, 1585000, 120000, 0, {"INV/DEMO/0701"}},
        {8, kAdmin, 9, 8, 1015000, 360000, 175000, 250000, 1015000, 0, 0, {}},
        {9, kCashier, 8, 8, 1760000, 600000, 330000, 500000, 1760000, 250000, 0, {}},
    };
    // Read once, so all shifts are counted back from the same moment.
    const QDateTime now = office.now();
    // The id comes from the row's position, demo-shift-01 for the first, so a row inserted in
    // between renumbers those after it.
    int n = 0;
    for (const DemoShift &s : shifts)
        office.insertStamped(kSlug, kShifts, shiftDoc(s, now, ++n));
}
