/*
 * Checks the figures and texts a receipt is built from without printing one: which optional fields
 * are switched on, what an invoice adds up to, and how discounts and payments are worded. Most
 * cases are tables whose small JSON snippets are parsed into the real model types and handed
 * straight to ReceiptFlags::read or the static functions of WriteBlePrinter. The expected values
 * are worked out by hand in the rows. The system override and the language are process-wide
 * settings that some cases switch, so the order of switching and checking matters there.
 */
#include "documentfixture.h"

#include "modules/printer/documents/writebleprinter.h"

#include <QJsonArray>
#include <QTest>

// Lets an Os value travel through a QTest data column, which stores its cells by metatype.
Q_DECLARE_METATYPE(Os)

namespace {

// Reads a bare JSON array of fields. The array is wrapped in an object under the key f because
// parse gives back an object. Order and duplicates survive, which the rows about repeated keys
// depend on, and an empty array gives an empty list.
QList<OtherFields> fieldsOf(const QByteArray &json)
{
    QList<OtherFields> fields;
    for (const QJsonValue &v : parse("{\"f\":" + json + "}").value("f").toArray())
        fields.append(OtherFields::fromJson(v.toObject()));
    return fields;
}

// Looks a flag up by the key it has in the JSON, so that a table row can name it as text.
bool flagNamed(const ReceiptFlags &f, const QString &name)
{
    const QHash<QString, bool> flags{
        {"isCompanyName", f.companyName},     {"isOutletName", f.outletName},
        {"isOutletAddress", f.outletAddress}, {"isOutletCity", f.outletCity},
        {"isOutletEmail", f.outletEmail},     {"isOutletPhone", f.outletPhone},
        {"isProductCode", f.productCode},     {"isOutletNote", f.outletNote},
        {"isOutletFacebook", f.outletFacebook}, {"isOutletInstagram", f.outletInstagram},
        {"isOutletTwitter", f.outletTwitter}, {"isOutletYoutube", f.outletYoutube},
    };
    // value() gives false for an unknown key, so a misspelt name would look like a flag that is
    // off. The assert catches that in builds that keep asserts.
    Q_ASSERT(flags.contains(name));
    return flags.value(name);
}

// One line of 2 x 15000 with a 10 % line discount: 27000.
const QByteArray oneLine = R"("line_items":[{"line_number":1,"quantity":2,"unit_price":15000,
    "discount":{"type":"rate","rate":10,"amount":3000},"product":{"name":"Kopi"}}])";

} // namespace

// QTest pairs a slot with its table by name: flags_data fills the rows and flags runs once for
// each. Renaming one without the other breaks the pair.
class TestReceiptAmounts : public QObject
{
    Q_OBJECT

private slots:
    void flags_data()
    {
        // Each row must stream its values in the order and with the types of these columns.
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("on");

        const Os linux = Os::linux;
        // With no entry at all the defaults show: the company and outlet names are on, the phone
        // and the product code are off.
        QTest::newRow("company name missing: on") << QByteArray("[]") << linux << "isCompanyName" << true;
        QTest::newRow("outlet name missing: on") << QByteArray("[]") << linux << "isOutletName" << true;
        QTest::newRow("phone missing: off") << QByteArray("[]") << linux << "isOutletPhone" << false;
        QTest::newRow("product code missing: off") << QByteArray("[]") << linux << "isProductCode" << false;
        QTest::newRow("product code missing on iOS: off") << QByteArray("[]") << Os::ios << "isProductCode" << false;
        // An empty or null value leaves the outlet name at its default, on.
        QTest::newRow("empty outlet name keeps it")
            << QByteArray(R"([{"key":"isOutletName","value":""}])") << linux << "isOutletName" << true;
        QTest::newRow("null outlet name keeps it")
            << QByteArray(R"([{"key":"isOutletName","value":null}])") << linux << "isOutletName" << true;
        QTest::newRow("empty phone hides it")
            << QByteArray(R"([{"key":"isOutletPhone","value":""}])") << linux << "isOutletPhone" << false;
        QTest::newRow("empty product code off on Linux")
            << QByteArray(R"([{"key":"isProductCode","value":""}])") << linux << "isProductCode" << false;
        QTest::newRow("empty product code off on Android")
            << QByteArray(R"([{"key":"isProductCode","value":""}])") << Os::android << "isProductCode" << false;
        // Only an entry that is present but empty turns the product code on under iOS. A missing
        // one stays off there too, as the row further up shows.
        QTest::newRow("empty product code on on iOS")
            << QByteArray(R"([{"key":"isProductCode","value":""}])") << Os::ios << "isProductCode" << true;
        QTest::newRow("false company name")
            << QByteArray(R"([{"key":"isCompanyName","value":"false"}])") << linux << "isCompanyName" << false;
        QTest::newRow("true youtube")
            << QByteArray(R"([{"key":"isOutletYoutube","value":"true"}])") << linux << "isOutletYoutube" << true;
        // Entries are applied in list order, so for a repeated key true and then false ends as
        // off.
        QTest::newRow("later entry wins")
            << QByteArray(R"([{"key":"isOutletCity","value":"true"},{"key":"isOutletCity","value":"false"}])") << linux
            << "isOutletCity" << false;
        // Values other than the known ones are skipped, not read as false: "yes" leaves the
        // company name at its default, on.
        QTest::newRow("unknown value alone counts as missing (on)")
            << QByteArray(R"([{"key":"isCompanyName","value":"yes"}])") << linux << "isCompanyName" << true;
        // The match is case-sensitive, so "TRUE" does not switch the email on.
        QTest::newRow("unknown value alone counts as missing (off)")
            << QByteArray(R"([{"key":"isOutletEmail","value":"TRUE"}])") << linux << "isOutletEmail" << false;
        // The email is off by default, so the expected on can only come from the first entry; the
        // "1" after it neither clears nor resets the flag.
        QTest::newRow("unknown value leaves the earlier entry")
            << QByteArray(R"([{"key":"isOutletEmail","value":"true"},{"key":"isOutletEmail","value":"1"}])") << linux
            << "isOutletEmail" << true;
        QTest::newRow("a switch value given as JSON true")
            << QByteArray(R"([{"key":"isOutletNote","value":true}])") << linux << "isOutletNote" << true;
    }

    // The system is passed in explicitly, so the rows give the same result on whatever machine
    // runs them.
    void flags()
    {
        QFETCH(QByteArray, fields);
        QFETCH(Os, os);
        QFETCH(QString, flag);
        QFETCH(bool, on);
        QCOMPARE(flagNamed(ReceiptFlags::read(fieldsOf(fields), os), flag), on);
    }

    // The default system is the running one.
    void productCodeFollowsTheRunningSystem()
    {
        // An empty product code is the input whose result depends on the system, so it shows which
        // system read() picked when none is passed.
        const QList<OtherFields> fields = fieldsOf(R"([{"key":"isProductCode","value":""}])");
        PlatformType::setOsOverride(Os::ios);
        const bool onIos = ReceiptFlags::read(fields).productCode;
        PlatformType::setOsOverride(Os::windows);
        const bool onWindows = ReceiptFlags::read(fields).productCode;
        // The override is cleared before the checks because a failing QVERIFY leaves the slot at
        // once and would carry the override into later cases. That is why both results are first
        // kept in locals.
        PlatformType::setOsOverride(std::nullopt);
        QVERIFY(onIos);
        QVERIFY(!onWindows);
    }

    // Texts follow the same rule as flags: the last entry of a key wins, so "@old" gives way to
    // "@kedai". A text without an entry is empty; the comparison does not tell a null string from
    // an empty one.
    void texts()
    {
        const ReceiptFlags f = ReceiptFlags::read(fieldsOf(R"([{"key":"note","value":"Terima kasih"},
            {"key":"instagram","value":"@old"},{"key":"instagram","value":"@kedai"},{"key":"receipt","value":"x"}])"),
                                                  Os::linux);
        QCOMPARE(f.note, QStringLiteral("Terima kasih"));
        QCOMPARE(f.instagram, QStringLiteral("@kedai"));
        QCOMPARE(f.facebook, QString());
    }

    void figures_data()
    {
        // The figure column holds a key of the map in figures(), which picks the function to call.
        QTest::addColumn<QByteArray>("invoice");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<double>("expected");

        QTest::newRow("subtotal after the line discount") << "{" + oneLine + "}" << "subtotal" << 27000.0;
        QTest::newRow("no others: no other cost") << "{" + oneLine + "}" << "otherCost" << 0.0;
        QTest::newRow("no others: no service rate") << "{" + oneLine + "}" << "serviceRate" << 0.0;
        QTest::newRow("no others: total is the lines") << "{" + oneLine + "}" << "total" << 27000.0;
        // Only the first entry with an empty description counts: 1500.75, not the 900 of the
        // service charge and not 1599.75 with the second empty one added.
        QTest::newRow("other cost is the entry without description")
            << QByteArray(R"({"others":[{"description":"servicecharge","amount":900,"exchange_rate":5},
                {"description":"","amount":1500.75},{"description":"","amount":99}]})")
            << "otherCost" << 1500.75;
        // 27000 plus 1500.75 is expected as 28500: the fraction is dropped, where rounding would
        // give 28501.
        QTest::newRow("other cost enters the total truncated")
            << "{" + oneLine + R"(,"others":[{"description":"","amount":1500.75}]})" << "total" << 28500.0;
        // The description is matched regardless of case and with text after the word. The rate
        // comes from exchange_rate, not from the "10%" in the text.
        QTest::newRow("service rate from the servicecharge entry")
            << QByteArray(R"({"others":[{"description":"ServiceCharge 10%","amount":5000,"exchange_rate":10}]})")
            << "serviceRate" << 10.0;
        // An amount of 0 switches the charge off even though exchange_rate still says 10.
        QTest::newRow("service entry of amount 0 gives rate 0")
            << QByteArray(R"({"others":[{"description":"servicecharge","amount":0,"exchange_rate":10}]})")
            << "serviceRate" << 0.0;

        // The service charge is 10 % of 50000, so 5000, and the total becomes 55000. The discount
        // rows below reuse the same line without the charge.
        const QByteArray fifty = R"("line_items":[{"line_number":1,"quantity":1,"unit_price":50000,"product":{"name":"Nasi"}}])";
        const QByteArray service = R"("others":[{"description":"servicecharge","amount":5000,"exchange_rate":10}])";
        QTest::newRow("service charge amount") << "{" + fifty + "," + service + "}" << "serviceTax" << 5000.0;
        QTest::newRow("service charge in the total") << "{" + fifty + "," + service + "}" << "total" << 55000.0;

        QTest::newRow("tax of a taxed line")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":1,"unit_price":100000,"product":{"name":"A"},
                "taxes":[{"id":"t","name":"PPN","rate":11}]}]})")
            << "tax" << 11000.0;
        // A rate of 10 takes 5000 off 50000; in the next row the plain amount of 2000 leaves
        // 48000.
        QTest::newRow("rate final discount off the total")
            << "{" + fifty + R"(,"final_discount":{"input_type":"rate","rate":10,"amount":5000}})" << "total" << 45000.0;
        QTest::newRow("amount final discount off the total")
            << "{" + fifty + R"(,"final_discount":{"input_type":"amount","rate":0,"amount":2000}})" << "total" << 48000.0;

        // total_amount is stored beside the line because the percentage fee is taken from the
        // stored total. Both are 100000, so whatever the total shows above that is the fee.
        const QByteArray hundred =
            R"("line_items":[{"line_number":1,"quantity":1,"unit_price":100000,"product":{"name":"A"}}],"total_amount":100000)";
        // Builds an invoice with one digital payment. The type selects which entry of the term
        // applies; the term is raw JSON, so a row can leave that entry out or add others beside
        // it.
        const auto digital = [&](const QByteArray &type, const QByteArray &term) {
            return "{" + hundred + ",\"payments\":[{\"amount_origin\":100000,\"payment_method\":{\"type\":\"" + type
                   + "\",\"digital_payment\":{\"provider\":{\"transaction_term\":" + term + "}}}}]}";
        };
        // 0.7 is a percentage: 0.7 % of 100000 is 700, which gives 100700.
        QTest::newRow("qris fee is its rate of the stored total")
            << digital("qris", R"({"qris":{"charge_rate":0.7}})") << "total" << 100700.0;
        // The fee here is a fixed 4000, and the qris entry in the same term is ignored.
        QTest::newRow("virtual account fee is its amount")
            << digital("virtual_account", R"({"qris":{"charge_rate":0.7},"virtual_account":{"charge_amount":4000}})")
            << "total" << 104000.0;
        // There is no fallback to another method's entry: the qris rate of 0.7 adds nothing to a
        // retail_outlet payment.
        QTest::newRow("a term without the method's entry charges 0")
            << digital("retail_outlet", R"({"qris":{"charge_rate":0.7}})") << "total" << 100000.0;
        // The second payment would add 1 %, or 1000, if it counted; the total stays at 100000
        // because the first one is cash.
        QTest::newRow("a fee only from the first payment")
            << "{" + hundred + R"(,"payments":[{"amount_origin":1,"payment_method":{"type":"cash"}},
                {"payment_method":{"type":"qris","digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":1}}}}}}]})"
            << "total" << 100000.0;
    }

    void figures()
    {
        QFETCH(QByteArray, invoice);
        QFETCH(QString, figure);
        QFETCH(double, expected);
        DocumentFixture f;
        const SalesInvoice inv = invoiceOf(invoice);
        // The lambdas refer to inv and only the chosen one runs. A figure name that is not in the
        // map gives an empty function, and calling it throws, so a typo in a row cannot pass
        // unnoticed.
        const QHash<QString, std::function<double()>> figures{
            {"subtotal", [&] { return WriteBlePrinter::_subtotal(inv); }},
            {"tax", [&] { return WriteBlePrinter::_totalTax(inv); }},
            {"serviceTax", [&] { return WriteBlePrinter::_serviceTax(inv); }},
            {"total", [&] { return WriteBlePrinter::_total(inv); }},
            {"otherCost", [&] { return WriteBlePrinter::tempOtherCost(inv); }},
            {"serviceRate", [&] { return WriteBlePrinter::tempServiceFee(inv); }},
        };
        // Doubles are compared with a small relative tolerance, which absorbs the rounding of the
        // percentages. An expected 0 has to be met exactly.
        QCOMPARE(figures.value(figure)(), expected);
    }

    void discount_data()
    {
        QTest::addColumn<QString>("inputType");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // The rate is printed although an amount is also set, and with one decimal even when it is
        // whole.
        QTest::newRow("rate 10") << "rate" << 10.0 << 1000.0 << "10.0%";
        QTest::newRow("rate 12.5") << "rate" << 12.5 << 0.0 << "12.5%";
        QTest::newRow("no input type reads as a rate") << "" << 5.0 << 0.0 << "5.0%";
        // An amount prints without a percent sign, its thousands grouped with dots.
        QTest::newRow("amount") << "amount" << 0.0 << 12500.0 << "12.500";
        // With neither a rate nor an amount the text is empty, not "0.0%" or "0", whichever input
        // type is set.
        QTest::newRow("both 0") << "rate" << 0.0 << 0.0 << "";
        QTest::newRow("both 0 as an amount") << "amount" << 0.0 << 0.0 << "";
    }

    void discount()
    {
        QFETCH(QString, inputType);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QFETCH(QString, text);
        DocumentFixture f;
        SalesInvoice inv;
        inv.finalDiscount.inputType = inputType;
        inv.finalDiscount.rate = rate;
        inv.finalDiscount.amount = amount;
        QCOMPARE(WriteBlePrinter::_discount(inv), text);
    }

    void payments_data()
    {
        QTest::addColumn<QByteArray>("payment");
        QTest::addColumn<double>("handedOver");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("printed");
        // Cash prints the larger of its own amount and the one handed over: 100000 against 85000
        // here, 120000 against 100000 in the next row. The name is "Cash" whatever the method is
        // called.
        QTest::newRow("cash shows what was handed over")
            << QByteArray(R"({"amount_origin":85000,"payment_method":{"type":"cash","name":"Tunai"}})") << 100000.0
            << "Cash" << 100000.0;
        QTest::newRow("cash above the handed-over amount")
            << QByteArray(R"({"amount_origin":120000,"payment_method":{"type":"cash"}})") << 100000.0 << "Cash"
            << 120000.0;
        // The bank code makes the name and "Kartu" is not used. The 100000 handed over does not
        // raise the 50000, since that applies to cash.
        QTest::newRow("card keeps its own amount")
            << QByteArray(R"({"amount_origin":50000,"payment_method":{"type":"edc","name":"Kartu",
                "bank_account":{"bank":{"code":"BCA"}}}})")
            << 100000.0 << "EDC BCA" << 50000.0;
        QTest::newRow("other method by its name")
            << QByteArray(R"({"amount_origin":30000,"payment_method":{"type":"other","name":"GoPay"}})") << 0.0
            << "GoPay" << 30000.0;
        QTest::newRow("no method, no account")
            << QByteArray(R"({"amount_origin":40000})") << 100000.0 << "Piutang Usaha" << 40000.0;
        // Without a method the account names the payment. The presence of the account decides, not
        // its name: in the next row an unnamed account gives an empty text, not "Piutang Usaha".
        QTest::newRow("no method, an account")
            << QByteArray(R"({"amount_origin":40000,"account":{"id":"a","name":"Kas Kecil"}})") << 0.0 << "Kas Kecil"
            << 40000.0;
        QTest::newRow("no method, an account without name")
            << QByteArray(R"({"amount_origin":40000,"account":{"id":"a"}})") << 0.0 << "" << 40000.0;
    }

    // The amount handed over sits on the invoice, not on the payment, so handlePosPayment needs
    // both.
    void payments()
    {
        QFETCH(QByteArray, payment);
        QFETCH(double, handedOver);
        QFETCH(QString, name);
        QFETCH(double, printed);
        SalesInvoice inv;
        inv.posPaymentAmount = handedOver;
        const PaymentOrders p = PaymentOrders::fromJson(parse(payment));
        QCOMPARE(WriteBlePrinter::paymentMethodName(p), name);
        QCOMPARE(WriteBlePrinter::handlePosPayment(p, inv), printed);
    }

    // The grouping is looked up at each call, so switching the language changes the very next
    // amount from dots to commas.
    void amountFollowsTheLanguage()
    {
        DocumentFixture f;
        QCOMPARE(WriteBlePrinter::receiptAmount(1234567), QStringLiteral("1.234.567"));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        QCOMPARE(WriteBlePrinter::receiptAmount(1234567), QStringLiteral("1,234,567"));
    }
};

QTEST_GUILESS_MAIN(TestReceiptAmounts)
#include "tst_receiptamounts.moc"
