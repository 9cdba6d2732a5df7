/*
 * Builds kitchen tickets from JSON sales, decodes their ESC/POS bytes and compares the transcript
 * rows with the expected ones. The sale header and the line items are separate JSON texts that
 * merged() joins, so one header serves different sets of lines. The unfiltered builders are
 * checked for layout and for equality between the two systems. The filtering ones run from a data
 * table, where an empty list of rows means that no ticket may be made. Each test makes its own
 * DocumentFixture, and a task's exception comes out of waitTask.
 */
#include "documentfixture.h"
#include "escposdecoder.h"
#include "wait.h"

#include "core/clock.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QTest>

namespace {

// A transcript row opens with its alignment, C for centred and L for left. Tests compare whole
// rows, so this text must match the builder's dash count exactly.
const QString separator = QStringLiteral("C- --------------------------------");

QString kitchenRow(const QString &name, const QString &quantity)
{
    // The quantity starts at column 32: "Nasi Goreng" has 11 characters and gets 21 spaces. A name
    // of 32 characters or more would get no gap at all, so names in these tests stay shorter.
    return "L- " + name + QString(32 - name.size(), u' ') + quantity; // 8 twelfths of 48
}

// Header only, without line items. Its time, 08:00:00, differs from the clock set in ticket(), so
// a ticket that printed the sale's time would be noticed.
const QByteArray sale = R"({"number":"INV-007","date":"2026-03-05","time":"08:00:00","customer":{"name":"Budi"}})";

// Lines of categories A and C, each with a child of another category.
const QByteArray mixed = R"({"line_items":[
    {"line_number":1,"quantity":2,"product":{"name":"Nasi Goreng","product_category":{"id":"A"}}},
    {"line_number":2,"parent_line_number":1,"quantity":1,"product":{"name":"Telur","product_category":{"id":"X"}}},
    {"line_number":3,"quantity":1,"product":{"name":"Es Teh","product_category":{"id":"C"}}},
    {"line_number":4,"parent_line_number":3,"quantity":2,"product":{"name":"Lemon","product_category":{"id":"A"}}}]})";

// The paper size is deliberately not an 80 mm one: the expected rows are still 48 columns wide,
// which shows that the ticket ignores it. Each id also serves as the category's name, and an empty
// list gives a printer without categories.
PrinterSetting kitchenPrinter(const QStringList &categoryIds)
{
    PrinterSetting p;
    p.type = QStringLiteral("kitchen");
    p.paperSize = QStringLiteral("50 x 100 mm");
    for (const QString &id : categoryIds) {
        ProductCategory c;
        c.id = id;
        c.name = id;
        p.productCategory.append(c);
    }
    return p;
}

} // namespace

class TestKitchenTicket : public QObject
{
    Q_OBJECT

private slots:
    // Always 80 mm, the time of printing, notes only when not blank, children under their
    // parent, a cut and no drawer.
    void ticket()
    {
        DocumentFixture f;
        ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 5, 9)));
        Clock::setInstance(&clock);
        // Besides the plain lines this holds the cases that leave no trace on the ticket: Saus is
        // a child of a child, the note of Es Teh is only spaces, and Kerupuk names parent 0, which
        // counts as having a parent.
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, R"({"description":"Meja 4","line_items":[
            {"line_number":1,"quantity":2,"note":"pedas","product":{"name":"Nasi Goreng"}},
            {"line_number":2,"parent_line_number":1,"quantity":2,"product":{"name":"Telur"}},
            {"line_number":3,"parent_line_number":2,"quantity":1,"product":{"name":"Saus"}},
            {"line_number":4,"quantity":1,"note":"   ","product":{"name":"Es Teh"}},
            {"line_number":5,"parent_line_number":0,"quantity":1,"product":{"name":"Kerupuk"}}]})"}));
        // No product here has a category, yet the printer is set to A and both top lines are
        // expected: this builder does not filter.
        const WritePrinterResult r = waitTask(WriteBlePrinter::kitchenReceiptClassic(kitchenPrinter({"A"}), inv));
        // The clock is a local object, so it is taken out before the comparisons, which leave the
        // function on failure.
        Clock::setInstance(nullptr);
        ESCPOS_DECODE(items, r.bytes);
        const QString blank = QStringLiteral("C- "); // the cut's feeds, still centred after the separator
        QCOMPARE(EscPosDecoder::transcript(items),
                 (QStringList{"C- Order Ticket", separator, "L- Customer : Budi", "L- Receipt Code : INV-007",
                              "L- Date : 05 Mar 2026", "L- Time : 14:05:09", "L- Catatan : Meja 4", separator,
                              kitchenRow("Nasi Goreng", "2"), "L-  note: pedas", "L-  + Telur 2x", separator,
                              kitchenRow("Es Teh", "1"), separator, blank, blank, blank, blank, blank, "cut"}));
    }

    // The iOS ticket is the same ticket.
    void iosTicket()
    {
        DocumentFixture f;
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, mixed}));
        // The printer has no categories, which would print nothing through the filter, but this
        // builder takes the whole sale as the iOS one does.
        const WritePrinterResult classic = waitTask(WriteBlePrinter::kitchenReceiptClassic(kitchenPrinter({}), inv));
        const WritePrinterResult ios = waitTask(WriteBlePrinter::kitchenReceipt(inv));
        const EscPosReading classicReading = readEscPos(classic.bytes);
        const EscPosReading iosReading = readEscPos(ios.bytes);
        QVERIFY(classicReading.ok() && iosReading.ok());
        QStringList a = EscPosDecoder::transcript(classicReading.items);
        QStringList b = EscPosDecoder::transcript(iosReading.items);
        // The tickets are built one after the other and may show different seconds, so the time
        // row is removed before comparing. The count makes sure that just one row is dropped from
        // the classic ticket.
        QCOMPARE(a.filter("Time : ").size(), 1);
        a.removeAt(a.indexOf(a.filter("Time : ").first()));
        b.removeAt(b.indexOf(b.filter("Time : ").first()));
        QCOMPARE(b, a);
    }

    void filter_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("printed"); // ticket rows; empty: no ticket

        QTest::newRow("A and B: line A with its child")
            << mixed << QStringList{"A", "B"}
            << QStringList{kitchenRow("Nasi Goreng", "2"), "L-  + Telur 1x"};
        // Selection goes by the parent alone: Lemon is of category A but is printed for C, because
        // it belongs to Es Teh.
        QTest::newRow("C: line C with its child of category A")
            << mixed << QStringList{"C"} << QStringList{kitchenRow("Es Teh", "1"), "L-  + Lemon 2x"};
        QTest::newRow("no categories: nothing") << mixed << QStringList{} << QStringList{};
        QTest::newRow("only a child's category: nothing") << mixed << QStringList{"X"} << QStringList{};
        QTest::newRow("no matching line: nothing") << mixed << QStringList{"B"} << QStringList{};
        QTest::newRow("the all-categories entry: every line")
            << mixed << QStringList{WriteBlePrinter::allCategoriesId}
            << QStringList{kitchenRow("Nasi Goreng", "2"), "L-  + Telur 1x", kitchenRow("Es Teh", "1"),
                           "L-  + Lemon 2x"};
        // Sate has id 1 and Jus id 2. Only Sate may appear, so a category whose id is 1 must not
        // be taken for the all-categories entry.
        QTest::newRow("a real category of id 1 is only itself")
            << QByteArray(R"({"line_items":[
                {"line_number":1,"quantity":1,"product":{"name":"Sate","product_category":{"id":"1"}}},
                {"line_number":2,"quantity":1,"product":{"name":"Jus","product_category":{"id":"2"}}}]})")
            << QStringList{"1"} << QStringList{kitchenRow("Sate", "1")};
        QTest::newRow("no lines: nothing") << QByteArray(R"({"line_items":[]})") << QStringList{"A"} << QStringList{};
        QTest::newRow("a parent-0 line is no ticket line")
            << QByteArray(R"({"line_items":[
                {"line_number":1,"parent_line_number":0,"quantity":1,"product":{"name":"Sate","product_category":{"id":"A"}}}]})")
            << QStringList{"A"} << QStringList{};
    }

    void filter()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, printed);
        DocumentFixture f;
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, lines}));
        const PrinterSetting printer = kitchenPrinter(categories);
        const std::optional<WritePrinterResult> classic =
            waitTask(WriteBlePrinter::printKitchenReceiptClassic(printer, inv));
        const std::optional<WritePrinterResult> ios = waitTask(WriteBlePrinter::printKitchenReceipt(printer, inv));
        // Three ways to the same decision: printKitchen answers whether there was a ticket, and
        // the two builders return an empty optional when there was none.
        QCOMPARE(waitTask(WritePrinter::printKitchen(printer, inv)), !printed.isEmpty());
        QCOMPARE(classic.has_value(), !printed.isEmpty());
        QCOMPARE(ios.has_value(), !printed.isEmpty());
        if (!classic)
            return;
        ESCPOS_DECODE(items, classic->bytes);
        QStringList rows = EscPosDecoder::transcript(items);
        // Index 0 is the title and index 1 the separator below it, so the search from 2 finds the
        // separator that closes the header. What follows are the line rows.
        rows = rows.mid(rows.indexOf(separator, 2) + 1); // after the header
        rows.removeAll(separator);
        // The first empty centred row is the first feed of the cut. Keeping only what comes before
        // it drops the feeds and the cut itself.
        rows = rows.mid(0, rows.indexOf("C- "));
        QCOMPARE(rows, printed);
    }

    void lineWithoutProductFails()
    {
        DocumentFixture f;
        SalesInvoice inv = SalesInvoice::fromJson(merged({sale, R"({"line_items":[
            {"line_number":1,"quantity":1,"product":{"name":"Sate","product_category":{"id":"A"}}},
            {"line_number":2,"parent_line_number":1,"quantity":1}]})"}));
        // Cleared by hand, so the test does not depend on what fromJson makes of a line without a
        // product. The line is a child of a matching parent, so the filter for category A still
        // reaches it.
        inv.lineItems[1].product.reset();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 waitTask(WriteBlePrinter::printKitchenReceiptClassic(kitchenPrinter({"A"}), inv)));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 waitTask(WriteBlePrinter::kitchenReceiptClassic(kitchenPrinter({"A"}), inv)));
    }
};

QTEST_GUILESS_MAIN(TestKitchenTicket)
#include "tst_kitchenticket.moc"
