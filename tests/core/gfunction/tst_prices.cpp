/*
 * Checks how a special selling price is picked for a sale, how a stored price record is read, and
 * how the fee of a digital payment is worded. The price table supplies a list, a customer group
 * and a quantity, and its test adds base price 9000, this outlet and this unit, so an expected
 * 9000 means that no entry applied. The record test feeds a parsed entry back into the same price
 * walk. The fee test parses invoices written as text and compares the finished label, currency
 * sign included.
 */
#include "fixture.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// The table and the test share these three values, so a row that uses kOutlet or kGroup matches
// the sale by construction, while a literal such as "outlet-2" or "vip" is a deliberate mismatch.
const QString kOutlet = QStringLiteral("outlet-1");
const QString kUnit = QStringLiteral("pcs");
const QString kGroup = QStringLiteral("member");

// The defaults describe an entry that applies to a sale of 1 to 10 pcs in IDR for every customer
// at every outlet. A row then overrides just the field it is about, and a different result can be
// traced to that field.
MultiPrice price(double amount, double min = 1, double max = 10, const QString &outlet = QString(),
                 const QString &group = QString(), const QString &unit = kUnit, const QString &currency = "IDR")
{
    // The struct is filled by position, and the amount, first among the parameters, goes last
    // here. Several neighbours share a type, so two swapped values would still compile.
    return MultiPrice{currency, min, max, unit, outlet, group, amount};
}

} // namespace

Q_DECLARE_METATYPE(MultiPrice)

class TestPrices : public QObject
{
    Q_OBJECT

private slots:
    void multiPrice_data()
    {
        QTest::addColumn<QList<MultiPrice>>("prices");
        QTest::addColumn<QString>("customerGroup");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("expected");

        QTest::newRow("no prices") << QList<MultiPrice>{} << kGroup << 1.0 << 9000.0;
        // Only the currency differs from an applicable entry, so the 5000 is passed over rather
        // than converted or taken as IDR.
        QTest::newRow("no price in IDR") << QList<MultiPrice>{price(5000, 1, 10, {}, {}, kUnit, "USD")} << QString()
                                         << 1.0 << 9000.0;
        QTest::newRow("currency code is case-sensitive")
            << QList<MultiPrice>{price(5000, 1, 10, {}, {}, kUnit, "idr")} << QString() << 1.0 << 9000.0;
        QTest::newRow("no currency") << QList<MultiPrice>{price(5000, 1, 10, {}, {}, kUnit, "")} << QString() << 1.0
                                     << 9000.0;
        // The upper bound belongs to the range: quantity 5 still gets the price of 1 to 5.
        QTest::newRow("quantity at the top of the range") << QList<MultiPrice>{price(5000, 1, 5)} << QString() << 5.0
                                                          << 5000.0;
        QTest::newRow("quantity below the range") << QList<MultiPrice>{price(5000, 6, 10)} << QString() << 5.0
                                                  << 9000.0;
        // A range of 0 to 0 is taken literally and does not mean "no limit", so quantity 1 falls
        // outside it and the base price stays.
        QTest::newRow("no range fits only quantity 0") << QList<MultiPrice>{price(5000, 0, 0)} << QString() << 1.0
                                                       << 9000.0;
        QTest::newRow("another unit") << QList<MultiPrice>{price(5000, 1, 10, {}, {}, "box")} << QString() << 1.0
                                      << 9000.0;
        // An every-customer match does not end the walk: 5000 is taken first and then replaced by
        // 4000, so the order of the list matters.
        QTest::newRow("last every-customer price wins")
            << QList<MultiPrice>{price(5000), price(4000)} << QString() << 1.0 << 4000.0;
        QTest::newRow("group price after an every-customer price")
            << QList<MultiPrice>{price(5000), price(3000, 1, 10, {}, kGroup)} << kGroup << 1.0 << 3000.0;
        // The same kind of pair as in the row above, in the other order. If the walk went on after
        // the group's 3000, the later 5000 would replace it.
        QTest::newRow("group price stops the walk")
            << QList<MultiPrice>{price(3000, 1, 10, {}, kGroup), price(5000)} << kGroup << 1.0 << 3000.0;
        QTest::newRow("group price at this outlet")
            << QList<MultiPrice>{price(3500, 1, 10, kOutlet, kGroup)} << kGroup << 1.0 << 3500.0;
        QTest::newRow("group price at another outlet")
            << QList<MultiPrice>{price(3500, 1, 10, "outlet-2", kGroup)} << kGroup << 1.0 << 9000.0;
        QTest::newRow("every-customer price at this outlet")
            << QList<MultiPrice>{price(6000, 1, 10, kOutlet)} << QString() << 1.0 << 6000.0;
        // An outlet-bound price never applies elsewhere, for a group or for every customer.
        QTest::newRow("every-customer price at another outlet")
            << QList<MultiPrice>{price(6000, 1, 10, "outlet-2")} << QString() << 1.0 << 9000.0;
        QTest::newRow("another outlet's price does not replace ours")
            << QList<MultiPrice>{price(6000, 1, 10, kOutlet), price(1000, 1, 10, "outlet-2")} << QString() << 1.0
            << 6000.0;
        QTest::newRow("customer without a group skips group prices")
            << QList<MultiPrice>{price(3000, 1, 10, {}, kGroup)} << QString() << 1.0 << 9000.0;
        // A price for a group other than the customer's is skipped without ending the walk, so the
        // 7000 behind it is still reached.
        QTest::newRow("another group") << QList<MultiPrice>{price(3000, 1, 10, {}, "vip"), price(7000)} << kGroup
                                       << 1.0 << 7000.0;
    }

    void multiPrice()
    {
        QFETCH(QList<MultiPrice>, prices);
        QFETCH(QString, customerGroup);
        QFETCH(double, quantity);
        QFETCH(double, expected);
        QCOMPARE(GFunction::setPriceMultiPrice(prices, 9000, customerGroup, quantity, kOutlet, kUnit), expected);
    }

    // A stored selling-price row reads into the walk's view; absent records read as empty.
    void readsSellingPriceRecords()
    {
        // The minimum is a JSON number and the maximum is text, and both must come out as doubles.
        const QJsonObject full = QJsonDocument::fromJson(
            "{\"id\":\"sp1\",\"currency\":{\"code\":\"IDR\"},\"quantity\":{\"minimum\":2,\"maximum\":\"5\"},"
            "\"unit\":{\"id\":\"pcs\"},\"department\":{\"id\":\"outlet-1\"},"
            "\"customer_classification\":{\"id\":\"member\"},\"price\":{\"amount\":4500,\"type\":\"\",\"rate\":0}}")
                                     .object();
        const MultiPrice p = MultiPrice::fromSellingPriceJson(full);
        QCOMPARE(p.currencyCode, QStringLiteral("IDR"));
        QCOMPARE(p.minimum, 2.0);
        QCOMPARE(p.maximum, 5.0);
        QCOMPARE(p.unitId, kUnit);
        QCOMPARE(p.outletId, kOutlet);
        QCOMPARE(p.customerGroupId, kGroup);
        QCOMPARE(p.amount, 4500.0);
        // Quantity 3 lies within the parsed 2 to 5, and currency, outlet, group and unit match
        // too, so the record's 4500 replaces 9000.
        QCOMPARE(GFunction::setPriceMultiPrice({p}, 9000, kGroup, 3, kOutlet, kUnit), 4500.0);

        const MultiPrice empty = MultiPrice::fromSellingPriceJson(QJsonObject{{"id", "sp2"}});
        QCOMPARE(empty.currencyCode, QString());
        QCOMPARE(empty.maximum, 0.0);
        QCOMPARE(empty.outletId, QString());
        // Quantity 0 and an empty unit agree with what the empty record holds, which leaves the
        // missing currency to rule it out. Were it accepted, its absent amount would replace the
        // 9000.
        QCOMPARE(GFunction::setPriceMultiPrice({empty}, 9000, QString(), 0, kOutlet, QString()), 9000.0);
    }

    void transactionFee_data()
    {
        QTest::addColumn<QString>("invoiceJson");
        QTest::addColumn<QString>("fee");
        // Single quotes keep the JSON readable in C++; transactionFee() turns them into double
        // quotes before parsing. The placeholders are the invoice total, the payment type and the
        // qris rate in percent.
        const QString invoice = QStringLiteral(
            "{'total_amount': %1, 'payments': [{'payment_method': {'type': '%2', 'digital_payment': {'provider': "
            "{'transaction_term': {'qris': {'charge_rate': %3, 'max_amount': 10, 'min_amount': 5}, "
            "'virtual_account': {'charge_amount': 4500}, 'retail_outlet': {'charge_amount': 5000}}}}}}]}");
        // 0.7 % of 100,000 is 700, and the label shows the rate next to the amount.
        QTest::newRow("qris, fractional rate") << invoice.arg("100000", "qris", "0.7") << "Rp 700 (0.7 %)";
        QTest::newRow("qris, whole rate") << invoice.arg("50000", "qris", "1") << "Rp 500 (1 %)";
        // 1 % of 10,000,000 is 100,000, far above the max_amount of 10 in the term, and it is
        // still shown in full.
        QTest::newRow("limits are not applied") << invoice.arg("10000000", "qris", "1") << "Rp 100.000 (1 %)";
        QTest::newRow("virtual account") << invoice.arg("100000", "virtual_account", "1") << "Rp 4.500";
        QTest::newRow("retail outlet") << invoice.arg("100000", "retail_outlet", "1") << "Rp 5.000";
        // All three terms are present but none is named ewallet, so the label is empty rather than
        // a fee of zero.
        QTest::newRow("type without a term") << invoice.arg("100000", "ewallet", "1") << "";
        QTest::newRow("no transaction term")
            << QStringLiteral("{'total_amount': 100, 'payments': [{'payment_method': {'type': 'qris'}}]}") << "";
    }

    void transactionFee()
    {
        QFETCH(QString, invoiceJson);
        QFETCH(QString, fee);
        HelperFixture f;
        f.setCurrency("IDR", "Rp");
        const QJsonObject invoice = QJsonDocument::fromJson(invoiceJson.replace(u'\'', u'"').toUtf8()).object();
        // Text that fails to parse would give an empty object, and the rows that expect an empty
        // label could then pass without testing anything.
        QVERIFY(!invoice.isEmpty());
        QCOMPARE(GFunction::getTransactionFee(TransactionFeeSource::fromSalesInvoiceJson(invoice)), fee);
    }
};

QTEST_GUILESS_MAIN(TestPrices)
#include "tst_prices.moc"
