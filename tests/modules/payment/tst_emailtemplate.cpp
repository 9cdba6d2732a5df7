// The e-mailed HTML receipt: whole documents against golden files, and the summary rows that the
// figures of a sale choose, read back out of the document.
#include "modules/payment/controllers/emailtemplate.h"

#include "jsontext.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sale of two plain lines, paid in cash; the cases add or replace keys.
const QByteArray kSale = R"({
  "id":"s1","number":"INV-0042","date":"2026-03-05","customer":{"name":"Budi"},"balance":0,
  "total_amount":42000,"pos_payment_amount":0,"total_other":0,
  "final_discount":{"rate":0,"amount":0,"input_type":"amount"},
  "line_items":[
    {"line_number":1,"product":{"id":"p1","name":"Kopi Susu"},"quantity":2,"unit":{"code":"CUP"},"unit_price":15000,
     "discount":{"type":"","amount":0,"rate":0},"taxes":[]},
    {"line_number":2,"product":{"id":"p2","name":"Roti Bakar"},"quantity":1,"unit":{"code":"PCS"},"unit_price":12000,
     "discount":{"type":"","amount":0,"rate":0},"taxes":[]}],
  "payments":[{"is_cash":true,"amount_origin":42000,"payment_method":{"type":"cash","name":"Tunai"}}]})";

// Merged over kSale, this replaces its line items, total and payments: 2 x 25,000 gives a 50,000
// subtotal at 10% tax. The discount, customer and number of kSale stay.
const QByteArray kTaxedLines = R"({"line_items":[
    {"line_number":1,"product":{"id":"p1","name":"Nasi Goreng"},"quantity":2,"unit":{"code":"PRS"},"unit_price":25000,
     "discount":{"type":"","amount":0,"rate":0},"taxes":[{"id":"t1","code":"PPN","name":"PPN","rate":10}]}],
  "total_amount":50000,"payments":[{"is_cash":true,"amount_origin":50000,"payment_method":{"type":"cash"}}]})";

// The fee row is worked out from exchange_rate, as a percentage of the discounted goods, so the
// stored 2100 shows only where 5% of the goods happens to be 2,100, as with kSale's 42,000.
const QByteArray kServiceCharge =
    R"({"others":[{"description":"servicecharge","amount":2100,"amount_origin":2100,"exchange_rate":5}]})";

// A company with nothing but a name, from which the receipt takes both the printed name and the
// initials in the logo box.
Company company(const QString &name)
{
    Company c;
    c.company.name = name;
    return c;
}

// "label = value" of each row of the summary, in order.
QStringList summaryRows(const QString &html)
{
    // Only the slice between the summary and footer tables is searched, so cells of the line items
    // can't be mistaken for summary rows. Both class attributes must stay spelled as the template
    // writes them.
    const qsizetype from = html.indexOf(QStringLiteral("<table class=\"printSummary\">"));
    const qsizetype to = html.indexOf(QStringLiteral("<table class=\"printFooter\">"));
    // Each label and each value sits in a small table of its own, whose class starts with
    // "summary" and ends with "Text". The lazy capture stops at the first closing td. Captured
    // text keeps its HTML escapes, so expected rows are written escaped too.
    static const QRegularExpression cell(
        QStringLiteral(R"re(<table class="(?:summary\w*Text)"><tr><td>(.*?)</td>)re"));
    QStringList cells;
    auto it = cell.globalMatch(html.mid(from, to - from));
    while (it.hasNext())
        cells << it.next().captured(1);
    QStringList rows;
    // Cells alternate label, value; a last cell without a partner is dropped rather than read past
    // the end.
    for (qsizetype i = 0; i + 1 < cells.size(); i += 2)
        rows << cells.at(i) + QStringLiteral(" = ") + cells.at(i + 1);
    return rows;
}

} // namespace

class TestEmailTemplate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this before every data row, not just once per function, so no case sees the
    // container state of the one before it.
    void init()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Container::instance().reset();
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // The currency is stored before getCurrency() is called, and pending events are then
        // handled, so that amounts come out as "Rp 42,000" when a case formats them.
        Preferences::instance()->setString("currency", "{\"code\":\"IDR\",\"symbol\":\"Rp\"}");
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
    }
    // Also removes the adapter that adapterForTheSalesDocuments() installs.
    void cleanup() { Container::instance().reset(); }

    // The whole document of each case as reviewed once (POS_UPDATE_GOLDEN=1 rewrites the files),
    // the summary rows read back, and pieces the case is about.
    void document_data()
    {
        // The parts are JSON objects laid over each other in order, a later one winning key by
        // key.
        QTest::addColumn<QByteArrayList>("parts");
        QTest::addColumn<QString>("companyName");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("pieces");

        // An entry in others with an empty description is the plain extra cost, and it agrees with
        // total_other.
        const QByteArray otherCost = R"({"total_other":2000,"others":[{"description":"","amount":2000,"amount_origin":2000}]})";
        // total_other stays at 2000 here: the service charge entry is not counted in it.
        const QByteArray otherCostAndService = R"({"total_other":2000,"others":[
            {"description":"","amount":2000,"amount_origin":2000},
            {"description":"servicecharge","amount":2100,"amount_origin":2100,"exchange_rate":5}]})";
        const QByteArray amountDiscount = R"({"final_discount":{"amount":5000,"rate":0,"input_type":"amount"}})";

        // 2 x 15,000 + 12,000 = 42,000. A pos_payment_amount of 50000 takes the place of the
        // payment's own 42,000 in the Cash row and brings the Change row of 8,000; the cases that
        // leave it at 0 have no Change row.
        QTest::newRow("cash-two-lines") << QByteArrayList{kSale, R"({"pos_payment_amount":50000})"} << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 42,000", "Total = Rp 42,000", "Cash = Rp 50,000", "Change = Rp 8,000"}
            << QStringList{R"(<table class="summaryDetailTotalTitleText"><tr><td>Total</td>)",
                           R"(<td class="textRight number">#INV-0042</td>)", "<td>05 March 2026</td>"};
        // The discount comes off before tax: 10% of 50,000 - 5,000 is 4,500, and 45,000 + 4,500 =
        // 49,500. Taxed sales without another cost are labelled "Sub Total", the rest "Subtotal".
        QTest::newRow("tax-amount-discount") << QByteArrayList{kSale, kTaxedLines, amountDiscount} << "Kedai Nelto"
            << QStringList{"Sub Total = Rp 50,000", "Tax = Rp 4,500", "Final Discount = Rp 5,000", "Total = Rp 49,500",
                           "Cash = Rp 50,000"}
            << QStringList{"PPN (10%)"};
        QTest::newRow("tax-rate-discount")
            << QByteArrayList{kSale, kTaxedLines, R"({"final_discount":{"amount":5000,"rate":10,"input_type":"rate"}})"}
            << "Kedai Nelto"
            << QStringList{"Sub Total = Rp 50,000", "Tax = Rp 4,500", "Total = Rp 49,500", "Cash = Rp 50,000"}
            << QStringList{};
        // The fee is 5% of 50,000 = 2,500, not the stored 2,100, and is itself untaxed: 50,000 +
        // 5,000 + 2,500 = 57,500.
        QTest::newRow("tax-service-charge") << QByteArrayList{kSale, kTaxedLines, kServiceCharge} << "Kedai Nelto"
            << QStringList{"Sub Total = Rp 50,000", "Tax = Rp 5,000", "Service Fee = 5% (Rp 2,500)", "Total = Rp 57,500",
                           "Cash = Rp 50,000"}
            << QStringList{};
        QTest::newRow("other-cost") << QByteArrayList{kSale, otherCostAndService} << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 42,000", "Other Cost = Rp 2,000", "Total = Rp 46,100", "Cash = Rp 42,000"}
            << QStringList{};
        QTest::newRow("other-cost-discount") << QByteArrayList{kSale, otherCost, amountDiscount} << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 42,000", "Other Cost = Rp 2,000", "Final Discount = Rp 5,000",
                           "Total = Rp 39,000", "Cash = Rp 42,000"}
            << QStringList{};
        // All the adjustments together. Tax and fee are both taken on 50,000 - 5,000 = 45,000,
        // giving 4,500 and 2,250; the other cost joins neither base. 45,000 + 4,500 + 2,250 +
        // 2,000 = 53,750.
        QTest::newRow("other-cost-tax") << QByteArrayList{kSale, kTaxedLines, otherCostAndService, amountDiscount}
            << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 50,000", "Other Cost = Rp 2,000", "Tax = Rp 4,500",
                           "Service Fee = 5% (Rp 2,250)", "Final Discount = Rp 5,000", "Total = Rp 53,750",
                           "Cash = Rp 50,000"}
            << QStringList{};
        QTest::newRow("discount-only") << QByteArrayList{kSale, amountDiscount} << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 42,000", "Final Discount = Rp 5,000", "Total = Rp 37,000", "Cash = Rp 42,000"}
            << QStringList{};
        QTest::newRow("service-only") << QByteArrayList{kSale, kServiceCharge} << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 42,000", "Service Fee = 5% (Rp 2,100)", "Total = Rp 44,100",
                           "Cash = Rp 42,000"}
            << QStringList{};
        QTest::newRow("qris") << QByteArrayList{kSale, R"({"total_amount":100000,"line_items":[
                {"line_number":1,"product":{"id":"p9","name":"Paket Rapat"},"quantity":1,"unit":{"code":"PKT"},
                 "unit_price":100000,"discount":{"type":"","amount":0,"rate":0},"taxes":[]}],
              "payments":[{"is_cash":true,"amount_origin":100700,"payment_method":{"type":"qris","name":"QRIS",
                "digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}}}]})"}
            << "Kedai Nelto"
            << QStringList{"Subtotal = Rp 100,000", "Service Fee = 0% (Rp 0)", "Total = Rp 100,700", "QRIS = Rp 100,700"}
            << QStringList{};
        // Kopi Susu is 30,000 less 10.6% = 26,820, plus its child line Large, 2 x 3,000, which
        // makes the 32,820 shown on the parent. With Roti Bakar at 9,499.25 and Teh at 1.5 x
        // 4,000, the sum 48,319.25 prints as 48,319. The printed discounts lose their decimals
        // (10%, 2,500) though the sums use them. A payment that isn't cash is named after its
        // account, and the logo takes the initials of the first three words, case kept.
        QTest::newRow("lines-and-payments") << QByteArrayList{kSale, R"({"balance":12000,"description":"Meja 4",
              "line_items":[
                {"line_number":1,"product":{"id":"p1","name":"Kopi Susu"},"quantity":2,"unit":{"code":"CUP"},
                 "unit_price":15000,"discount":{"type":"rate","amount":0,"rate":10.6},"taxes":[]},
                {"line_number":2,"product":{"id":"p2","name":"Roti Bakar"},"quantity":1,"unit":{"code":"PCS"},
                 "unit_price":12000,"discount":{"type":"amount","amount":2500.75,"rate":0},"taxes":[],"note":"  "},
                {"line_number":3,"product":{"id":"p3","name":"Teh"},"quantity":1.5,"unit":{"code":"GLS"},
                 "unit_price":4000,"discount":{"type":"","amount":0,"rate":0},"taxes":[],"note":"tanpa gula"},
                {"parent_line_number":1,"line_number":4,"product":{"id":"v1","name":"Large"},"quantity":2,
                 "unit":{"code":"CUP"},"unit_price":3000,"discount":{"type":"","amount":0,"rate":0},"taxes":[]}],
              "payments":[
                {"is_cash":true,"amount_origin":30000,"payment_method":{"type":"edc","name":"Mesin BNI",
                  "bank_account":{"bank":{"code":"BNI"}}}},
                {"is_cash":false,"amount_origin":12000,"account":{"id":"a9","name":"Piutang Usaha"}}]})"}
            << "rumah makan sederhana enak"
            << QStringList{"Subtotal = Rp 48,319", "Total = Rp 48,319", "EDC BNI = Rp 30,000",
                           "Piutang Usaha = Rp 12,000"}
            << QStringList{R"(style="background:#26C56A;"><tr><td>rms</td>)",
                           R"(<table class="printTableContent">)" "\n" R"(<tr><td class="printTableTitleText">Kopi Susu</td><td class="printTablePriceText textRight">Rp 32,820</td>)",
                           R"(<table class="printTableContent printTableContentColor">)" "\n" R"(<tr><td class="printTableTitleText">Roti Bakar</td>)",
                           R"(<table class="printTableContent">)" "\n" R"(<tr><td class="printTableTitleText">Teh</td>)",
                           "+Large</td>", "Rp 3,000", ">10%</td>", ">Rp 2,500</td>", ">1.5 GLS</td>", ">tanpa gula</td>",
                           R"(<table class="summaryDetailTitleText"><tr><td>Total</td>)", ">Meja 4</td>"};
        QTest::newRow("escaped-texts") << QByteArrayList{kSale, R"({"customer":{"name":"<b>Tom & Jerry</b>"},
              "description":"<script>alert(1)</script>",
              "line_items":[{"line_number":1,"product":{"id":"p1","name":"Es <Teh> \u0022Manis\u0022"},"quantity":1,
                "unit":{"code":"G&S"},"unit_price":42000,"discount":{"type":"","amount":0,"rate":0},
                "taxes":[{"name":"<PPN>","rate":11}],"note":"<i>pedas</i>"}],
              "payments":[{"is_cash":true,"amount_origin":42000,"payment_method":{"type":"other","name":"QR <Toko>"}}]})"}
            << "7 <Eleven> & Co"
            << QStringList{"Sub Total = Rp 42,000", "Tax = Rp 4,620", "Total = Rp 46,620", "QR &lt;Toko&gt; = Rp 42,000"}
            << QStringList{R"(style="background:#324150;"><tr><td>7&lt;&amp;</td>)", "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;",
                           "&lt;script&gt;alert(1)&lt;/script&gt;", "Es &lt;Teh&gt; &quot;Manis&quot;", "1 G&amp;S",
                           "&lt;PPN&gt; (11%)", "&lt;i&gt;pedas&lt;/i&gt;", "<td>7 &lt;Eleven&gt; &amp; Co</td>"};
    }
    void document()
    {
        QFETCH(QByteArrayList, parts);
        QFETCH(QString, companyName);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, pieces);
        QJsonObject json;
        for (const QByteArray &part : parts) {
            // The merge is shallow: a part that has line_items or final_discount replaces the
            // whole value, so it must spell out each nested key it needs.
            const QJsonObject o = parse(part);
            for (auto it = o.begin(); it != o.end(); ++it)
                json.insert(it.key(), it.value());
        }
        const QString html = EmailTemplate::orderReceipt(SalesInvoice::fromJson(json), company(companyName));

        // The file is named after the data row, so renaming a row means renaming its golden file.
        const QString golden = QStringLiteral(GOLDEN_DIR "/") + QString::fromLatin1(QTest::currentDataTag()) + ".html";
        // The rewrite comes before the checks, and the file is closed at the end of this block,
        // before it is read below. In this mode the last comparison meets its own output, so only
        // the rows and pieces can still fail.
        if (qEnvironmentVariableIsSet("POS_UPDATE_GOLDEN")) {
            QFile out(golden);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(html.toUtf8());
        }

        // Compared ahead of the golden file, so that a wrong figure is reported as a row and not
        // as a difference between two long documents.
        QCOMPARE(summaryRows(html), rows);
        for (const QString &piece : pieces) {
            if (!html.contains(piece))
                QFAIL(qPrintable(QStringLiteral("missing: ") + piece));
        }
        // Checked in every case, so the template itself can't use a bare <b> tag either.
        for (const char *raw : {"<script>", "<b>", "<Teh>", "<PPN>", "<Eleven>"})
            QVERIFY2(!html.contains(QLatin1String(raw)), raw);

        // Opened without text mode, so line endings count as part of the comparison.
        QFile in(golden);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(golden));
        QCOMPARE(html, QString::fromUtf8(in.readAll()));
    }

    // The adapter the sale detail page finds in the container gives the same document.
    void adapterForTheSalesDocuments()
    {
        // Installed twice to show that a repeated call still leaves an adapter to be found.
        EmailReceiptTemplate::install();
        EmailReceiptTemplate::install();
        const ReceiptEmailTemplate *found = Container::instance().find<ReceiptEmailTemplate>();
        // Stops the test here if the lookup gave null, before the pointer is used.
        QVERIFY(found);
        const SalesInvoice sale = SalesInvoice::fromJson(parse(kSale));
        QCOMPARE(found->orderReceipt(sale, company("Kedai")), EmailTemplate::orderReceipt(sale, company("Kedai")));
    }
};

// The generated moc code included after this needs the full class above it, because a Q_OBJECT
// class declared in a .cpp has no header for moc to include.
QTEST_MAIN(TestEmailTemplate)
#include "tst_emailtemplate.moc"
