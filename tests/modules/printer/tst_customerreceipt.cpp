/*
 * Builds customer receipts from small JSON invoices with both receipt layouts and compares the
 * decoded ESC/POS bytes with the expected lines. An invoice is merged from fragments, while the
 * company, outlet and cashier come from stored preferences, so a test makes its fixture and stores
 * the header before it builds anything. The bytes are then read back either as a transcript, with
 * alignment marks and commands, or as plain texts. Tests of one section cut it out by counting the
 * dotted rule lines, so a new rule line in the layout shifts their indexes. The logo test also
 * runs a local server and redirects the temporary folder.
 */
#include "backoffice.h"
#include "documentfixture.h"
#include "escposdecoder.h"
#include "wait.h"

#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// A label and a value on one line of the paper, the value at the right edge.
QString lr(const QString &left, const QString &right, int width = 48)
{
    // "Total" and "27.000" on 48 columns get 48 - 5 - 6 = 37 spaces between them. If the two texts
    // fill the width or exceed it, the padding is empty and they touch.
    return left + QString(width - left.size() - right.size(), u' ') + right;
}

// Padding goes on the left only, and an odd remainder rounds down: an 11-character name gets 18
// spaces on 48 columns and 10 on 32.
QString centred(const QString &text, int width = 48)
{
    return QString((width - text.size()) / 2, u' ') + text;
}

// Has no lines and no payments; tests add these with merged(), which works on top-level keys. A
// later "line_items" therefore replaces an earlier list whole and does not extend it.
const QByteArray sale = R"({"number":"INV-001","date":"2026-03-05","time":"14:30:15","customer":{"name":"Budi"}})";
// 2 x 15000 with a 10 % line discount: 27000.
const QByteArray kopi = R"({"line_items":[{"line_number":1,"quantity":2,"unit_price":15000,
    "discount":{"type":"rate","rate":10},"product":{"name":"Kopi Susu","catalog":{"code":"KP01"}}}]})";
// One line of 50000.
const QByteArray nasi = R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":50000,"product":{"name":"Nasi"}}]})";
// amount_origin is the part of the sale paid in cash and pos_payment_amount the money handed over,
// so the receipt shows Cash 30.000 and Change 3.000.
const QByteArray cash30 = R"({"payments":[{"amount_origin":27000,"payment_method":{"type":"cash"}}],
    "pos_payment_amount":30000})";

// Selects the function under test: Classic runs completeReceiptClassic, Ios runs completeReceipt.
enum class Builder { Classic, Ios };

// Gives the transcript, where text lines carry "L- " or "C- " for their alignment and commands
// such as "feed 1", "drawer" and "cut" have entries of their own.
QStringList printed(Builder builder, const PrinterSetting &printer, const SalesInvoice &invoice)
{
    const WritePrinterResult r = waitTask(builder == Builder::Classic
                                              ? WriteBlePrinter::completeReceiptClassic(printer, invoice)
                                              : WriteBlePrinter::completeReceipt(printer, invoice));
    const EscPosReading reading = readEscPos(r.bytes);
    if (!reading.ok())
        qWarning() << reading.error;
    // Bytes that cannot be read give one marker entry, so the comparison fails on it rather than
    // on a half-read receipt; the reason is in the warning above.
    return reading.ok() ? EscPosDecoder::transcript(reading.items) : QStringList{"unreadable"};
}

// Gives text without alignment marks or commands, for tests that care about wording and columns.
QStringList texts(Builder builder, const PrinterSetting &printer, const SalesInvoice &invoice)
{
    const WritePrinterResult r = waitTask(builder == Builder::Classic
                                              ? WriteBlePrinter::completeReceiptClassic(printer, invoice)
                                              : WriteBlePrinter::completeReceipt(printer, invoice));
    return EscPosDecoder::texts(readEscPos(r.bytes).items);
}

// The texts from the n-th rule line (0 first) up to the next one, both left out.
QStringList betweenRules(const QStringList &texts, int n, int width = 48)
{
    const QString rule(width, u'.');
    int from = -1;
    for (int i = 0, seen = 0; i < texts.size(); ++i) {
        // The counter moves only on rule lines, because && skips seen++ for other texts. With n =
        // 1 the first rule compares 0 and the second compares 1 and matches.
        if (texts.at(i) == rule && seen++ == n) {
            from = i + 1;
            break;
        }
    }
    // Too few rule lines give a message in place of the section, so a failed comparison says which
    // rule was not found.
    if (from < 0)
        return {"no rule line " + QString::number(n)};
    const int to = int(texts.indexOf(rule, from));
    // Without a later rule the length -1 takes everything to the end. Two rule lines in a row give
    // an empty list.
    return texts.mid(from, to < 0 ? -1 : to - from);
}

} // namespace

// Needed for the Builder columns of the data tables; the macro has to stand outside the unnamed
// namespace that holds the enum.
Q_DECLARE_METATYPE(Builder)

class TestCustomerReceipt : public QObject
{
    Q_OBJECT

private slots:
    // The whole receipt in order, ending with the drawer pulse and the cut.
    void classicReceipt()
    {
        DocumentFixture f;
        storeHeader();
        const SalesInvoice inv = SalesInvoice::fromJson(
            merged({sale, kopi, cash30, R"({"description":"Tanpa gula"})"}));
        const QString blank = QStringLiteral("L- ");
        const QString rule = "L- " + QString(48, u'.');
        // Two at 15000 make 30000, less 10 % is 27000, and 30000 handed over leaves 3000. The
        // seconds of the sale time are not printed, and the "Catatan" row comes from the
        // description merged in above. The names are left-aligned text padded with spaces, hence
        // "L- " before centred().
        QCOMPARE(printed(Builder::Classic, printerOf("80 x 10 mm"), inv),
                 (QStringList{"L- " + centred("Kedai Nelto"), "L- " + centred("Cabang Kota"), "feed 1",
                              "L- Receipt Code : INV-001", "L- Date : 05 Mar 2026 - 14:30", "L- Customer : Budi",
                              "L- Cashier : Rina", "L- Catatan : Tanpa gula", rule, "L- Kopi Susu",
                              "L- " + lr("2x 15.000 (10%)", "27.000"), rule, "L- " + lr("Total", "27.000"),
                              "feed 1", "L- " + lr("Cash", "30.000"), "L- " + lr("Change", "3.000"), rule, "drawer",
                              blank, blank, blank, blank, blank, "cut"}));
    }

    // The iOS builder: names as centred text, "x @", a rule line before the total even without
    // a totals block, no feed after the total.
    void iosReceipt()
    {
        DocumentFixture f;
        storeHeader();
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, kopi, cash30}));
        const QString blank = QStringLiteral("L- ");
        const QString rule = "L- " + QString(48, u'.');
        // Here the printer does the centring, so the names come as "C- " without padding. The
        // device name is the one that switches the classic layout to a single column; this layout
        // keeps label and value at the two edges.
        QCOMPARE(printed(Builder::Ios, printerOf("80 x 10 mm", "EPSON TM-U220 Receipt"), inv),
                 (QStringList{"C- Kedai Nelto", "C- Cabang Kota", "feed 1", "L- Receipt Code : INV-001",
                              "L- Date : 05 Mar 2026 - 14:30", "L- Customer : Budi", "L- Cashier : Rina", rule,
                              "L- Kopi Susu", "L- " + lr("2x @15.000 (10%)", "27.000"), rule, rule,
                              "L- " + lr("Total", "27.000"), "L- " + lr("Cash", "30.000"),
                              "L- " + lr("Change", "3.000"), rule, "drawer", blank, blank, blank, blank, blank,
                              "cut"}));
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("expected");

        // The percentage is rounded for display only: 12.6 % of 10000 is 1260, leaving 8740,
        // whereas the printed 13 % would leave 8700.
        QTest::newRow("rate 12.6 prints as 13")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":10000,
                "discount":{"type":"rate","rate":12.6},"product":{"name":"Teh"}}]})")
            << QStringList{"Teh", lr("1x 10.000 (13%)", "8.740")};
        // Rounding half to even would print 12 here. The amount again uses the exact rate: 10000 -
        // 1250 = 8750.
        QTest::newRow("rate 12.5 rounds half away from zero")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":10000,
                "discount":{"type":"rate","rate":12.5},"product":{"name":"Teh"}}]})")
            << QStringList{"Teh", lr("1x 10.000 (13%)", "8.750")};
        QTest::newRow("amount discount")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":10000,
                "discount":{"type":"amount","amount":2000},"product":{"name":"Teh"}}]})")
            << QStringList{"Teh", lr("1x 10.000 (2.000)", "8.000")};
        QTest::newRow("amount discount of 0 prints no text")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":3,"unit_price":10000,
                "discount":{"type":"amount","amount":0},"product":{"name":"Teh"}}]})")
            << QStringList{"Teh", lr("3x 10.000", "30.000")};
        // The dot is the decimal sign in the quantity but the thousands sign in the prices: 1.5 x
        // 10000 = 15000.
        QTest::newRow("a part quantity as a plain number")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1.5,"unit_price":10000,"product":{"name":"Gula"}}]})")
            << QStringList{"Gula", lr("1.5x 10.000", "15.000")};
        QTest::newRow("note row")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":10000,"note":"pedas",
                "product":{"name":"Mie"}}]})")
            << QStringList{"Mie", lr("1x 10.000", "10.000"), "note: pedas"};
        QTest::newRow("children under their parent, parent 0 at the top, an orphan nowhere")
            << QByteArray(R"({"line_items":[
                {"line_number":1,"quantity":1,"unit_price":20000,"product":{"name":"Nasi Goreng"}},
                {"line_number":2,"quantity":1,"unit_price":25000,"parent_line_number":0,"product":{"name":"Ayam Bakar"}},
                {"line_number":3,"parent_line_number":1,"quantity":2,"unit_price":3000,
                 "discount":{"type":"rate","rate":50},"note":"not printed","product":{"name":"Telur","catalog":{"code":"T1"}}},
                {"line_number":4,"parent_line_number":9,"quantity":1,"unit_price":1000,"product":{"name":"Kerupuk"}}]})")
            << QStringList{"Nasi Goreng", lr("1x 20.000", "20.000"), "[+] Telur (50%)", lr("2x 3.000", "3.000"),
                           "Ayam Bakar", lr("1x 25.000", "25.000")};
    }

    void lines()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, expected);
        DocumentFixture f;
        storeHeader();
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, lines}));
        // Section 0 lies between the rule under the receipt's header and the rule under the lines,
        // so it holds the line items and nothing else.
        QCOMPARE(betweenRules(texts(Builder::Classic, printerOf("80 x 10 mm"), inv), 0), expected);
    }

    void productCode_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("nameLine");
        QTest::newRow("on") << Builder::Classic << "true" << "KP01 - Kopi Susu";
        // An empty value is neither on nor off: the classic layout then leaves the code out and
        // the iOS layout prints it, as the next row shows.
        QTest::newRow("empty: off on desktop") << Builder::Classic << "" << "Kopi Susu";
        QTest::newRow("empty: on on iOS") << Builder::Ios << "" << "KP01 - Kopi Susu";
        QTest::newRow("off on iOS") << Builder::Ios << "false" << "Kopi Susu";
    }

    void productCode()
    {
        QFETCH(Builder, builder);
        QFETCH(QString, value);
        QFETCH(QString, nameLine);
        DocumentFixture f;
        // The platform is set to go with the layout, since the meaning of an empty switch differs
        // between the two.
        PlatformType::setOsOverride(builder == Builder::Ios ? Os::ios : Os::android);
        storeHeader("\"other_fields\":[{\"key\":\"isProductCode\",\"value\":\"" + value.toUtf8() + "\"}]");
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, kopi}));
        const QStringList lines = betweenRules(texts(builder, printerOf("80 x 10 mm"), inv), 0);
        // The override is global state. It is cleared before the comparison because a failing
        // QCOMPARE leaves the function at once and would pass the override on to later tests.
        PlatformType::setOsOverride(std::nullopt);
        QCOMPARE(lines.value(0), nameLine);
    }

    void totalsBlock_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QString>("total");

        // 10 % of 50000 is 5000, so the total is 55000. The row prints the rate first and the
        // amount in brackets.
        QTest::newRow("service charge")
            << QByteArray(R"({"others":[{"description":"servicecharge","amount":5000,"exchange_rate":10}]})")
            << QStringList{lr("Subtotal", "50.000"), lr("Biaya Layanan", "10% (5.000)")} << "55.000";
        // The row rounds 1500.75 up to 1.501, while the total moves by 1500 only, so the printed
        // figures do not add up to the last digit.
        QTest::newRow("other cost shown whole, counted whole")
            << QByteArray(R"({"others":[{"description":"","amount":1500.75}]})")
            << QStringList{lr("Subtotal", "50.000"), lr("Other Cost", "1.501")} << "51.500";
        // These line_items replace the ones of nasi, so the line is repeated here with its tax: 11
        // % of 50000 is 5500.
        QTest::newRow("tax")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":50000,"product":{"name":"Nasi"},
                "taxes":[{"id":"t","name":"PPN","rate":11}]}]})")
            << QStringList{lr("Subtotal", "50.000"), lr("Pajak", "5.500")} << "55.500";
        // The row prints the rate, with one decimal, and not the amount; the total still falls by
        // 5000.
        QTest::newRow("final discount")
            << QByteArray(R"({"final_discount":{"input_type":"rate","rate":10,"amount":5000}})")
            << QStringList{lr("Subtotal", "50.000"), lr("Discount", "10.0%")} << "45.000";
        // The fee comes from the charge rate inside the payment method: 0.7 % of 50000 is 350. It
        // is added to the total, which then equals the payment's amount_origin of 50350.
        QTest::newRow("digital payment fee")
            << QByteArray(R"({"total_amount":50000,"payments":[{"amount_origin":50350,"payment_method":{"type":"qris",
                "name":"QRIS","digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}}}]})")
            << QStringList{lr("Subtotal", "50.000"), lr("Biaya Transaksi", "Rp 350 (0.7 %)")} << "50.350";
    }

    // The block between the lines' rule line and the total's, and the total after it.
    void totalsBlock()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QStringList, block);
        QFETCH(QString, total);
        DocumentFixture f;
        // The fee row expects the symbol "Rp", so the currency is stored before getCurrency() is
        // called, and pending events get a turn before the receipt is built.
        Preferences::instance()->setString("currency", "{\"code\":\"IDR\",\"symbol\":\"Rp\"}");
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        storeHeader();
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, nasi, extra}));
        const QStringList all = texts(Builder::Classic, printerOf("80 x 10 mm"), inv);
        // With a totals block the receipt has an extra rule line: section 1 is the block and
        // section 2 starts with the total. Without a block, section 1 itself starts with the
        // total.
        QCOMPARE(betweenRules(all, 1), block);
        QCOMPARE(betweenRules(all, 2).value(0), lr("Total", total));
    }

    void payments_data()
    {
        QTest::addColumn<QByteArray>("payments");
        QTest::addColumn<QStringList>("lines");

        // The change is the money handed over less the payment's own amount, 100000 - 85000 =
        // 15000. The invoice's line of 50000 plays no part in it.
        QTest::newRow("cash handed over, change")
            << QByteArray(R"({"payments":[{"amount_origin":85000,"payment_method":{"type":"cash"}}],"pos_payment_amount":100000})")
            << QStringList{lr("Cash", "100.000"), lr("Change", "15.000")};
        // The label joins the payment type and the bank code. Without a cash payment there is no
        // change row, even though pos_payment_amount is present as 0.
        QTest::newRow("card only, no change")
            << QByteArray(R"({"payments":[{"amount_origin":50000,"payment_method":{"type":"edc",
                "bank_account":{"bank":{"code":"BNI"}}}}],"pos_payment_amount":0})")
            << QStringList{lr("EDC BNI", "50.000")};
        // pos_payment_amount covers the cash part alone: 25000 - 20000 = 5000 change. The card row
        // prints its own 30000.
        QTest::newRow("cash and card: change from the cash part")
            << QByteArray(R"({"payments":[{"amount_origin":20000,"payment_method":{"type":"cash"}},
                {"amount_origin":30000,"payment_method":{"type":"edc","bank_account":{"bank":{"code":"BCA"}}}}],
                "pos_payment_amount":25000})")
            << QStringList{lr("Cash", "25.000"), lr("EDC BCA", "30.000"), lr("Change", "5.000")};
        // A payment without a payment method is printed as a receivable.
        QTest::newRow("receivable")
            << QByteArray(R"({"payments":[{"amount_origin":50000}]})") << QStringList{lr("Piutang Usaha", "50.000")};
    }

    void payments()
    {
        QFETCH(QByteArray, payments);
        QFETCH(QStringList, lines);
        DocumentFixture f;
        storeHeader();
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, nasi, payments}));
        const QStringList all = texts(Builder::Classic, printerOf("80 x 10 mm"), inv);
        // These invoices have no totals block, so section 1 opens with the total, and mid(1) drops
        // it.
        QCOMPARE(betweenRules(all, 1).mid(1), lines); // after the total
    }

    void singleColumn_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("single");
        // The single column needs both the classic layout and this full device name; the other two
        // rows change one of them and get two columns.
        QTest::newRow("desktop, that printer") << Builder::Classic << "EPSON TM-U220 Receipt" << true;
        QTest::newRow("desktop, another name") << Builder::Classic << "EPSON TM-U220" << false;
        QTest::newRow("iOS, that printer") << Builder::Ios << "EPSON TM-U220 Receipt" << false;
    }

    void singleColumn()
    {
        QFETCH(Builder, builder);
        QFETCH(QString, device);
        QFETCH(bool, single);
        DocumentFixture f;
        storeHeader();
        // The last fragment replaces the lines of kopi, adding a child line. The subtotal is 27000
        // + 2000 = 29000, and the service charge is worked out again from its rate: 10 % gives
        // 2900, not the stored 2700. The total is 31900, yet the change is 30000 - 29700 = 300,
        // since it follows the payment's amount.
        const SalesInvoice inv = SalesInvoice::fromJson(merged(
            {sale, kopi, R"({"others":[{"description":"servicecharge","amount":2700,"exchange_rate":10}],
                "payments":[{"amount_origin":29700,"payment_method":{"type":"cash"}}],"pos_payment_amount":30000})",
             R"({"line_items":[{"line_number":1,"quantity":2,"unit_price":15000,"discount":{"type":"rate","rate":10},
                "product":{"name":"Kopi Susu"}},{"line_number":2,"parent_line_number":1,"quantity":1,"unit_price":2000,
                "product":{"name":"Gula Aren"}}]})"}));
        const QStringList all = texts(builder, printerOf("80 x 10 mm", device), inv);
        // The "@" of the iOS layout belongs to the main line; the child's "1x 2.000" is the same
        // in both layouts.
        const QString at = builder == Builder::Ios ? "x @" : "x ";
        const QStringList expected =
            single ? QStringList{"2x 15.000 (10%)     27.000", "[+] Gula Aren", "1x 2.000     2.000",
                                 "Subtotal : 29.000", "Biaya Layanan : 10% (2.900)", "Total : 31.900",
                                 "Cash : 30.000", "Change : 300"}
                   : QStringList{lr("2" + at + "15.000 (10%)", "27.000"), "[+] Gula Aren", lr("1x 2.000", "2.000"),
                                 lr("Subtotal", "29.000"), lr("Biaya Layanan", "10% (2.900)"), lr("Total", "31.900"),
                                 lr("Cash", "30.000"), lr("Change", "300")};
        // Looks for each expected line anywhere in the receipt, so neither the order nor
        // additional lines are checked here. The message prints the whole receipt.
        for (const QString &line : expected)
            QVERIFY2(all.contains(line), qPrintable(line + " not in\n" + all.join(u'\n')));
    }

    void headerAndFooter_data()
    {
        QTest::addColumn<QByteArray>("outlet");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("footer");

        const QByteArray contacts = R"("addresses":[{"complete_address":"Jl. Merdeka 1","city":"Bandung"}],
            "emails":[{"value":"kota@kedai.id"}],"phones":[{"value":"0812"}])";
        const QString company = "L- " + centred("Kedai Nelto");
        const QString outlet = "L- " + centred("Cabang Kota");
        // The outlet has an address, an email and a phone, but these need their switches. The two
        // names print without one.
        QTest::newRow("no other fields: the two names only")
            << contacts << QStringList{company, outlet} << QStringList{};
        // The text starts with a comma because it continues the contacts' keys; storeHeader() puts
        // the whole run inside the outlet's JSON object.
        QTest::newRow("every switch on")
            << contacts + R"(,"other_fields":[{"key":"isOutletAddress","value":"true"},{"key":"isOutletCity","value":"true"},
                {"key":"isOutletEmail","value":"true"},{"key":"isOutletPhone","value":"true"},
                {"key":"isOutletNote","value":"true"},{"key":"note","value":"Terima kasih"},
                {"key":"isOutletFacebook","value":"true"},{"key":"facebook","value":"kedai.fb"},
                {"key":"isOutletInstagram","value":"true"},{"key":"instagram","value":"@kedai"},
                {"key":"isOutletTwitter","value":"true"},{"key":"twitter","value":"@kedaitw"},
                {"key":"isOutletYoutube","value":"true"},{"key":"youtube","value":"KedaiTV"}])"
            << QStringList{company, outlet, "C- Jl. Merdeka 1", "C- Bandung", "C- kota@kedai.id", "C- 0812"}
            << QStringList{"C- Terima kasih", "C- Fb: kedai.fb", "C- Ig: @kedai", "C- Twitter: @kedaitw",
                           "C- Youtube: KedaiTV"};
        // The names are on by default and need an explicit "false". A switch that is on with an
        // empty text prints no line, not even the "Fb:" label.
        QTest::newRow("names off, a switch on without its text")
            << contacts + R"(,"other_fields":[{"key":"isCompanyName","value":"false"},{"key":"isOutletName","value":"false"},
                {"key":"isOutletPhone","value":"true"},{"key":"isOutletFacebook","value":"true"},{"key":"facebook","value":""}])"
            << QStringList{"C- 0812"} << QStringList{};
        // An address of spaces counts as blank, as does an empty city, so neither leaves an empty
        // line in the header.
        QTest::newRow("a blank address")
            << QByteArray(R"("addresses":[{"complete_address":"  ","city":""}],
                "other_fields":[{"key":"isOutletAddress","value":"true"},{"key":"isOutletCity","value":"true"}])")
            << QStringList{company, outlet} << QStringList{};
    }

    void headerAndFooter()
    {
        QFETCH(QByteArray, outlet);
        QFETCH(QStringList, header);
        QFETCH(QStringList, footer);
        DocumentFixture f;
        storeHeader(outlet);
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, nasi}));
        const WritePrinterResult r = waitTask(WriteBlePrinter::completeReceiptClassic(printerOf("80 x 10 mm"), inv));
        ESCPOS_DECODE(items, r.bytes);
        const QStringList all = EscPosDecoder::transcript(items);
        // The header is whatever comes before the first feed.
        QCOMPARE(all.mid(0, all.indexOf("feed 1")), header);
        const int lastRule = int(all.lastIndexOf("L- " + QString(48, u'.')));
        // The footer lies between the last rule line and the drawer pulse. When the two are
        // neighbours the length is 0 and the list is empty, as the rows without a footer expect.
        QCOMPARE(all.mid(lastRule + 1, all.indexOf("drawer") - lastRule - 1), footer);
    }

    void paperWidth_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("width");
        QTest::newRow("50 x 100 mm") << "50 x 100 mm" << 32;
        QTest::newRow("80 x 10 mm") << "80 x 10 mm" << 48;
        // The size text is matched by case: in capitals the narrow paper is not recognised and the
        // receipt uses 48 columns.
        QTest::newRow("capitals") << "50 X 100 MM" << 48;
    }

    void paperWidth()
    {
        QFETCH(QString, paper);
        QFETCH(int, width);
        DocumentFixture f;
        storeHeader();
        const QStringList all = texts(Builder::Classic, printerOf(paper), SalesInvoice::fromJson(merged({sale, kopi})));
        QVERIFY(all.contains(QString(width, u'.')));
        QVERIFY(all.contains(lr("Total", "27.000", width)));
    }

    void logo_data()
    {
        QTest::addColumn<QByteArray>("setting"); // the outlet's setting, or "" for none
        QTest::addColumn<QString>("source");     // "file", "web", "missing web", "not a picture", "blank"
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("image");      // the picture's transcript line, "" for none
        QTest::addColumn<int>("downloads");

        const QByteArray on = R"({"is_print_profile_image":true})";
        const QByteArray off = R"({"is_print_profile_image":false})";
        // The source picture is 1000x500. Scaled to 250 wide it is 125 high, which takes six bands
        // of 24 dots, 144; at 200 wide it is 100 high and takes five bands, 120.
        QTest::newRow("on, a file, 80 mm") << on << "file" << "80 x 10 mm" << "image 250x144 C" << 0;
        QTest::newRow("on, a file, 58 mm") << on << "file" << "50 x 100 mm" << "image 200x120 C" << 0;
        QTest::newRow("on, an address") << on << "web" << "80 x 10 mm" << "image 250x144 C" << 1;
        QTest::newRow("off, a file") << off << "file" << "80 x 10 mm" << "" << 0;
        // The download count matters as much as the missing picture here: the switch has to be
        // looked at before the address is fetched.
        QTest::newRow("off, an address: not downloaded") << off << "web" << "80 x 10 mm" << "" << 0;
        QTest::newRow("no setting, an address") << QByteArray() << "web" << "80 x 10 mm" << "" << 0;
        // One request and no more: a failed download is not tried again, and the receipt goes on
        // without the picture.
        QTest::newRow("on, an address that fails") << on << "missing web" << "80 x 10 mm" << "" << 1;
        QTest::newRow("on, not a picture") << on << "not a picture" << "80 x 10 mm" << "" << 0;
        QTest::newRow("on, blank") << on << "blank" << "80 x 10 mm" << "" << 0;
    }

    // The logo prints only when switched on; without it, or when it cannot be had, the receipt
    // prints without it. Its copy inside the temporary folder is gone once read.
    void logo()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, source);
        QFETCH(QString, paper);
        QFETCH(QString, image);
        QFETCH(int, downloads);
        DocumentFixture f;
        const QString tmp = f.dir.filePath("tmp");
        QDir().mkpath(tmp);
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // Moves the temporary folder inside the fixture's own directory, so that copies left by
        // the receipt can be listed and do not mix with other programs' files. It has to happen
        // before the receipt is built.
        qputenv("TMPDIR", tmp.toUtf8());

        // One picture serves both sources: as PNG bytes for the local server and as a file on
        // disk. Both must therefore print with the same size.
        QImage picture(1000, 500, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const QString file = f.dir.filePath("logo-123.png");
        picture.save(file);
        // The name ends in .png but the content is text, so the picture fails when it is decoded
        // and not when it is looked up.
        const QString junk = f.dir.filePath("junk.png");
        QFile j(junk);
        QVERIFY(j.open(QIODevice::WriteOnly));
        j.write("not a picture");
        j.close();

        BackOffice office;
        QVERIFY(office.listen());
        // The local server answers these two paths with fixed replies: the picture with status
        // 200, and a 404 for the address that fails.
        office.addFault("GET", "^/logo\\.png$", Fault{.times = -1, .status = 200, .body = png});
        office.addFault("GET", "^/gone\\.png$", Fault{.times = -1, .status = 404, .body = "{}"});
        const QHash<QString, QString> sources{{"file", file},
                                              {"web", office.baseUrl() + "/logo.png"},
                                              {"missing web", office.baseUrl() + "/gone.png"},
                                              {"not a picture", junk},
                                              {"blank", "  "}};
        // The same preference holds either a file path or a web address; the blank source is two
        // spaces rather than an empty text.
        Preferences::instance()->setString("image_url", sources.value(source));
        // An empty column leaves the "setting" key out altogether, which is a different case from
        // a setting that is switched off.
        storeHeader(setting.isEmpty() ? QByteArray() : "\"setting\":" + setting);

        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, kopi}));
        const QStringList all = printed(Builder::Classic, printerOf(paper), inv);
        // The folder is listed after the receipt is finished, hidden files included, to catch a
        // copy that was not removed.
        const QStringList copies = QDir(tmp).entryList({"receipt-logo*"}, QDir::Files | QDir::Hidden);
        // Restored ahead of the comparisons, because a failing one returns from the function and
        // would leave later tests with a folder that is about to be deleted.
        qputenv("TMPDIR", oldTmp);

        // The logo comes before the company name, so the first entry shows whether it printed.
        // Without it the name is centred on 32 or 48 columns, depending on the paper.
        QCOMPARE(all.first(), image.isEmpty() ? "L- " + centred("Kedai Nelto", paper == "50 x 100 mm" ? 32 : 48) : image);
        QCOMPARE(all.filter("image").size(), image.isEmpty() ? 0 : 1);
        // The closing cut shows that a missing or unreadable logo does not end the receipt early.
        QCOMPARE(all.last(), QStringLiteral("cut"));
        QCOMPARE(office.requests().size(), downloads);
        QCOMPARE(copies, QStringList{});
        QCOMPARE(QDir(f.dir.path()).entryList({"*.png"}, QDir::Files),
                 (QStringList{"junk.png", "logo-123.png"})); // nothing written beside the temporary folder
    }

    void missingRecord_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("company") << "company";
        QTest::newRow("outlet") << "outlet";
        QTest::newRow("userRole") << "userRole";
    }

    void missingRecord()
    {
        QFETCH(QString, key);
        DocumentFixture f;
        storeHeader();
        // Removed after storeHeader() has written all three records, so exactly one is absent.
        Preferences::instance()->remove(key);
        const SalesInvoice inv = SalesInvoice::fromJson(merged({sale, kopi}));
        // Both layouts refuse to print without the record. The exception thrown in the awaited
        // task has to come out of waitTask() for this check to see it.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 waitTask(WriteBlePrinter::completeReceiptClassic(printerOf("80 x 10 mm"), inv)));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 waitTask(WriteBlePrinter::completeReceipt(printerOf("80 x 10 mm"), inv)));
    }
};

// Runs on a QCoreApplication, without a display: QImage can be filled, saved and scaled without a
// GUI application.
QTEST_GUILESS_MAIN(TestCustomerReceipt)
#include "tst_customerreceipt.moc"
