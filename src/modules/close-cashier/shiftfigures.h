#pragma once

#include "records/outlet/cashiermanagement.h"
#include "records/printer/printersetting.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// The figures of one cashier shift and the printing of its report, shared by every shift screen.
// Cash and non-cash sales go by the payment method's type, so a cash method of any name counts as cash.
namespace ShiftFigures {

// The sales amounts of one payment-method name, in order of first appearance.
struct Group
{
    QString name;
    QList<SalesAmount> items;
};

// A payment-method name and what the shift took by it in non-cash payments.
struct NonCashRow
{
    QString name;
    double amount = 0;
};

double cash(const CashierManagement &shift);
double nonCash(const CashierManagement &shift);
double all(const CashierManagement &shift);
// The system's cash at closing: the opening cash plus the cash taken in (cash out takes no part).
double systemCash(const CashierManagement &shift);
// The counted closing cash minus the system's cash.
double difference(const CashierManagement &shift);

QList<Group> groupByName(const QList<SalesAmount> &amounts);
// One row per name group holding non-cash entries, summing only those entries.
QList<NonCashRow> nonCashRows(const QList<Group> &groups);

// Prints the report on the first printer whose role is exactly "cashier"; without one, a snackbar
// says so and its "Setting" opens the printer form empty. Printing failures are passed on.
QCoro::Task<> printReport(CashierManagement shift, QList<PrinterSetting> printers);

} // namespace ShiftFigures
