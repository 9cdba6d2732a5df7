/*
 * Checks the printed report of a closed cashier shift by decoding its bytes back into a readable
 * transcript and comparing lines. One case pins the whole report; the others look at single lines
 * that depend on the sales, the unposted invoices or the paper width. Shifts are built from
 * shiftBase, merged with whatever JSON a case adds. Labels are translated, so cases that look for
 * one set the language first.
 */
#include "documentfixture.h"
#include "escposdecoder.h"
#include "wait.h"

#include "modules/printer/documents/writebleprinter.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Beginning 100000, in 20000, out 50000, ending 115000.
const QByteArray shiftBase = R"({"created":{"time":"2026-03-05T08:00:00","user":{"name":"Rina"}},
    "updated":{"time":"2026-03-05T16:30:00"},
    "cash_amount":{"beginning_balance":100000,"mutation_in":20000,"mutation_out":50000,"ending_balance":115000},
    "sales_count":12,"canceled_sales_count":1,
    "sales_summary":{"total_discount":2500,"total_tax":11000,"total_other":4000}})";

// Runs the report task to its end and decodes the bytes. When they cannot be decoded, the list
// holds only the error, so a failing comparison shows the reason.
QStringList reportOf(const CashierManagement &shift, const QString &paper = QStringLiteral("80 x 10 mm"))
{
    PrinterSetting printer;
    printer.paperSize = paper;
    const WritePrinterResult r = waitTask(WriteBlePrinter::printClosedCashierReportClassic(printer, shift));
    const EscPosReading reading = readEscPos(r.bytes);
    return reading.ok() ? EscPosDecoder::transcript(reading.items) : QStringList{reading.error};
}

// The line after a label.
QString after(const QStringList &report, const QString &label)
{
    // The label must equal a whole line, prefix included. A missing label returns a text that
    // names it, and a label on the last line gives an empty string.
    const qsizetype at = report.indexOf(label);
    return at < 0 ? "no " + label : report.value(at + 1);
}

} // namespace

class TestShiftReport : public QObject
{
    Q_OBJECT

private slots:
    // Pins the complete transcript, so an added, lost or moved line fails as well as a wrong
    // figure.
    void report()
    {
        DocumentFixture f;
        Lang::instance()->setLanguage("en");
        // Cash sales are 150000. The other two add up to 80000 + 20500.5 = 100500.5, and all three
        // to 250500.5. The three invoice numbers are printed only as their count.
        const CashierManagement shift = CashierManagement::fromJson(merged({shiftBase, R"({"sales_amount":[
            {"payment_method":{"type":"cash","name":"Cash"},"amount":150000},
            {"payment_method":{"type":"edc","name":"EDC BCA"},"amount":80000},
            {"payment_method":{"type":"qris","name":"QRIS"},"amount":20500.5}],
            "unsync_invoice_numbers":["INV-1","INV-2","INV-3"]})"}));
        // 48 dots fill a line of the 80 mm paper that reportOf uses by default.
        const QString rule = "L- " + QString(48, u'.');
        const QString ruleR = "R- " + QString(48, u'.'); // a full line: the alignment in force does not show
        const QString blank = QStringLiteral("R- ");
        // Amounts keep dots for thousands and a comma for decimals although the language is
        // English. The difference is the cashier's 115000 less the system's 120000, so -5000,
        // printed in brackets like the outgoing cash. The stored 16:30 appears as 04:30 PM.
        QCOMPARE(reportOf(shift),
                 (QStringList{"C- Close Cashier", "feed 1", "L- Kasir : Rina", "L- Open  : 05 Mar 2026 - 08:00 AM",
                              "L- Close : 05 Mar 2026 - 04:30 PM", rule, "LB Cash Sales", "RB 150.000",
                              "LB Non-Cash Sales", "L- EDC BCA", "R- 80.000", "L- QRIS", "R- 20.500,5",
                              "LB Total Non-Cash Sales", "RB 100.500,5", "LB Total Sales", "RB 250.500,5", ruleR,
                              "L- Cash Beginning Balance", "R- 100.000", "L- Mutation In", "R- 20.000",
                              "L- Mutation Out", "R- (50.000)", ruleR, "L- Final Cash Balance in System", "R- 120.000",
                              "L- Final Cash Balance at the Cashier", "R- 115.000", "L- Final Balance Difference",
                              "R- (-5.000)", ruleR, "L- Total transactions completed", "R- 12",
                              "L- Total transaction cancel", "R- 1", "L- The transaction has not been posted", "R- 3",
                              "L- Total Discount", "R- 2.500", "L- Total Tax", "R- 11.000", "L- Service Fee",
                              "R- 4.000", blank, blank, blank, blank, blank, "cut"}));
    }

    void variants_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("line"); // the line after the label

        // With only cash sold, the list of other methods shrinks to a dash, while its total in the
        // next row still prints as 0.
        QTest::newRow("only cash: a dash for non-cash")
            << QByteArray(R"({"sales_amount":[{"payment_method":{"type":"cash","name":"Cash"},"amount":5000}]})")
            << "LB Non-Cash Sales" << "R- -";
        QTest::newRow("only cash: non-cash total 0")
            << QByteArray(R"({"sales_amount":[{"payment_method":{"type":"cash","name":"Cash"},"amount":5000}]})")
            << "LB Total Non-Cash Sales" << "RB 0";
        // Only a sale marked as cash counts as cash, so 7000 without any method goes to the
        // non-cash total.
        QTest::newRow("an entry without a method is non-cash")
            << QByteArray(R"({"sales_amount":[{"amount":7000}]})") << "LB Total Non-Cash Sales" << "RB 7.000";
        // Nothing is merged in here, so the shift has no sales_amount at all and the cash line is
        // still printed.
        QTest::newRow("no sales: cash 0") << QByteArray("{}") << "LB Cash Sales" << "RB 0";
    }

    void variants()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, label);
        QFETCH(QString, line);
        DocumentFixture f;
        Lang::instance()->setLanguage("en");
        QCOMPARE(after(reportOf(CashierManagement::fromJson(merged({shiftBase, extra}))), label), line);
    }

    // shiftBase has no unposted invoices, and the line is then left out altogether instead of
    // showing 0.
    void unsyncedOnlyWhenThereAreSome()
    {
        DocumentFixture f;
        Lang::instance()->setLanguage("en");
        const QStringList report = reportOf(CashierManagement::fromJson(merged({shiftBase})));
        QVERIFY(report.filter("not been posted").isEmpty());
        QCOMPARE(after(report, "L- Total transaction cancel"), QStringLiteral("R- 1"));
        // The search takes whole lines, so "R- 1" finds the cancelled count and not the "R- 12"
        // above it. The discount must follow directly.
        QCOMPARE(report.value(report.indexOf("R- 1") + 1), QStringLiteral("L- Total Discount"));
    }

    void paper_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("rule");
        QTest::newRow("58 mm") << "50 x 100 mm" << 32;
        QTest::newRow("80 mm") << "80 x 10 mm" << 48;
    }

    void paper()
    {
        QFETCH(QString, paper);
        QFETCH(int, rule);
        DocumentFixture f;
        const QStringList report = reportOf(CashierManagement::fromJson(merged({shiftBase})), paper);
        // The anchors make the length exact, so a 48-dot rule does not pass for a 32-dot one.
        // Either alignment is accepted, and the report has four rules.
        QCOMPARE(report.filter(QRegularExpression("^.- \\.{" + QString::number(rule) + "}$")).size(), 4);
        QCOMPARE(report.last(), QStringLiteral("cut"));
        // The report must not open the cash drawer.
        QVERIFY(!report.contains("drawer"));
    }

    // A default shift has no opening or closing time. The report must then throw, and waitTask
    // sits inside the check so that an error raised while the task runs is caught too.
    void shiftWithoutTimesFails()
    {
        DocumentFixture f;
        PrinterSetting printer;
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 waitTask(WriteBlePrinter::printClosedCashierReportClassic(printer, CashierManagement())));
    }
};

// No GUI application is created, so the test needs no display.
QTEST_GUILESS_MAIN(TestShiftReport)
#include "tst_shiftreport.moc"
