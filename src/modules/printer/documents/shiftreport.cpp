/*
 * Builds the printed report of a closed cashier shift as ESC/POS bytes. One pass over the sales
 * amounts splits them into cash and non-cash sums, then the sections are written from top to
 * bottom: header, sales, drawer movements, balances and transaction counts. The builder appends
 * every call to one buffer, so the order of the calls is the order on paper. The public coroutine
 * only wraps this work and waits for nothing.
 */
#include "modules/printer/documents/writebleprinter.h"

#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"

#include <QDebug>

namespace {

using Align = EscPosBuilder::Align;

QString figure(double value)
{
    return GFunction::formatCurrencyWithoutSymbol(value);
}

// The key must be Latin-1 text; it is looked up on each call, not cached.
QString label(const char *key)
{
    return Lang::t(QString::fromLatin1(key));
}

WritePrinterResult report(const PrinterSetting &printer, const CashierManagement &shift)
{
    qCDebug(lcApp).noquote() << Json::compact(shift.salesSummary.toJson());
    EscPosBuilder b(EscPosBuilder::paperFor(printer.paperSize));
    const QString when = QStringLiteral("dd MMM yyyy - hh:mm a");

    double cash = 0;
    double nonCash = 0;
    // These pointers refer into shift.salesAmount, which must stay unchanged until the entries are
    // printed below.
    QList<const SalesAmount *> nonCashEntries;
    for (const SalesAmount &sale : shift.salesAmount) {
        if (sale.paymentMethod.isCash()) {
            cash += sale.amount;
        } else {
            // The sum and the list grow together, so the printed non-cash entries add up to the
            // total under them.
            nonCash += sale.amount;
            nonCashEntries.append(&sale);
        }
    }
    const CashAmount &drawer = shift.cashAmount;
    // The system's balance leaves the cash taken out aside, as the close-cashier screen shows it.
    const double systemBalance = drawer.beginningBalance + drawer.mutationIn;

    b.text(label("close_cashier"), Align::Center);
    b.feed(1);
    b.text(QStringLiteral("Kasir : ") + shift.created.user.name.value_or(QString()));
    b.text(QStringLiteral("Open  : ") + GFunction::convertDate(shift.created.time.value_or(QString()), when));
    b.text(QStringLiteral("Close : ") + GFunction::convertDate(shift.updated.time.value_or(QString()), when));

    b.ruleLine();
    b.text(label("cash_sale"), Align::Left, true);
    b.text(figure(cash), Align::Right, true);
    b.text(label("non_cash_sale"), Align::Left, true);
    // Without non-cash sales a dash stands in for the entries, and the total below still prints,
    // as zero.
    if (nonCashEntries.isEmpty())
        b.text(QStringLiteral("-"), Align::Right);
    for (const SalesAmount *sale : nonCashEntries) {
        b.text(sale->paymentMethod.name);
        b.text(figure(sale->amount), Align::Right);
    }
    b.text(label("total_non_cash_sale"), Align::Left, true);
    b.text(figure(nonCash), Align::Right, true);
    b.text(label("total_sales"), Align::Left, true);
    b.text(figure(cash + nonCash), Align::Right, true);

    b.ruleLine();
    b.text(label("cash_beginning_balance"));
    b.text(figure(drawer.beginningBalance), Align::Right);
    b.text(label("mutation_in"));
    b.text(figure(drawer.mutationIn), Align::Right);
    b.text(label("mutation_out"));
    b.text(u'(' + figure(drawer.mutationOut) + u')', Align::Right);

    b.ruleLine();
    b.text(label("final_cash_balance_system"));
    // With a beginning balance of 500 and 200 moved in this is 700, even if 50 was moved out; that
    // 50 shows only on its own line above.
    b.text(figure(systemBalance), Align::Right);
    b.text(label("final_cash_balance_cashier"));
    b.text(figure(drawer.endingBalance), Align::Right);
    b.text(label("different_final_balance"));
    // The cashier's count minus the system's balance: 680 counted against 700 gives -20, so a
    // negative value means less cash than the system has.
    b.text(u'(' + figure(drawer.endingBalance - systemBalance) + u')', Align::Right);

    b.ruleLine();
    b.text(label("total_transactions_completed"));
    // Counts share the money formatter, which takes a double, hence the cast.
    b.text(figure(double(shift.salesCount)), Align::Right);
    b.text(label("total_transactions_cancel"));
    b.text(figure(double(shift.canceledSalesCount)), Align::Right);
    // These two lines appear only when some invoices are still unsynced, so the report's length
    // varies.
    if (!shift.unsyncInvoiceNumbers.isEmpty()) {
        b.text(label("transaction_has_not_been_posted"));
        b.text(figure(double(shift.unsyncInvoiceNumbers.size())), Align::Right);
    }
    b.text(QStringLiteral("Total ") + label("discount"));
    b.text(figure(shift.salesSummary.totalDiscount), Align::Right);
    b.text(label("total_tax"));
    b.text(figure(shift.salesSummary.totalTax), Align::Right);
    b.text(label("service_fee"));
    b.text(figure(shift.salesSummary.totalOther), Align::Right);
    b.cut();
    // The builder is local, so its bytes are copied into the result before it goes away.
    return WritePrinterResult{b.bytes()};
}

} // namespace

QCoro::Task<WritePrinterResult> WriteBlePrinter::printClosedCashierReportClassic(PrinterSetting printer,
                                                                                 CashierManagement shift)
{
    WritePrinterResult result = report(printer, shift);
    co_return result;
}
