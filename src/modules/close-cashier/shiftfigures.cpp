/*
 * Turns one shift's sales amounts and cash balances into totals, groups and rows, and picks the
 * printer for its report. The sales totals share one loop that takes a filter, while the non-cash
 * rows are built from groups the caller has made first. Nothing is kept between calls: each figure
 * is computed again from its arguments.
 */
#include "modules/close-cashier/shiftfigures.h"

#include "core/notifier.h"
#include "modules/printer/controllers/printercontroller.h"

#include <algorithm>

namespace ShiftFigures {

namespace {
// The filter is a plain function pointer, so the lambdas passed in cannot capture anything. A
// shift without sales gives 0.
double sum(const CashierManagement &shift, bool (*take)(const SalesAmount &))
{
    double total = 0;
    for (const SalesAmount &a : shift.salesAmount) {
        if (take(a))
            total += a.amount;
    }
    return total;
}
} // namespace

double cash(const CashierManagement &shift)
{
    return sum(shift, [](const SalesAmount &a) { return a.paymentMethod.isCash(); });
}

double nonCash(const CashierManagement &shift)
{
    return sum(shift, [](const SalesAmount &a) { return !a.paymentMethod.isCash(); });
}

double all(const CashierManagement &shift)
{
    return sum(shift, [](const SalesAmount &) { return true; });
}

double systemCash(const CashierManagement &shift)
{
    return shift.cashAmount.beginningBalance + shift.cashAmount.mutationIn;
}

// A negative result means cash is short: opening 100, cash in 30 and a count of 120 give 120 - 130
// = -10.
double difference(const CashierManagement &shift)
{
    return shift.cashAmount.endingBalance - systemCash(shift);
}

// Names are compared exactly, case included. Cash 10, Card 5, Cash 3 become Cash {10, 3} and Card
// {5}.
QList<Group> groupByName(const QList<SalesAmount> &amounts)
{
    QList<Group> groups;
    for (const SalesAmount &amount : amounts) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group &g) { return g.name == amount.paymentMethod.name; });
        if (it == groups.end())
            groups.append(Group{amount.paymentMethod.name, {amount}});
        else
            it->items.append(amount);
    }
    return groups;
}

QList<NonCashRow> nonCashRows(const QList<Group> &groups)
{
    QList<NonCashRow> rows;
    for (const Group &g : groups) {
        double total = 0;
        // The flag decides on the row, not the total, so non-cash entries that add up to 0 still
        // get one.
        bool any = false;
        for (const SalesAmount &a : g.items) {
            if (!a.paymentMethod.isCash()) {
                total += a.amount;
                any = true;
            }
        }
        if (any)
            rows.append(NonCashRow{g.name, total});
    }
    return rows;
}

QCoro::Task<> printReport(CashierManagement shift, QList<PrinterSetting> printers)
{
    const auto cashier = std::find_if(printers.begin(), printers.end(),
                                      [](const PrinterSetting &p) { return p.type == QLatin1String("cashier"); });
    if (cashier == printers.end()) {
        auto openSetUp = [] { PrinterController::to()->addPrinter(); };
        Notifier::instance()->info(QStringLiteral("No Printer (Cashier) detected\nPlease configure your Printer"), 5000,
                                   Notifier::Action{QStringLiteral("Setting"), openSetUp});
        co_return;
    }
    const PrinterSetting printer = *cashier;
    co_await PrinterController::to()->printCloseCashier(printer, shift);
}

} // namespace ShiftFigures
