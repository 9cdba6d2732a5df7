// A sale that names its customer and payment methods by id only (as the server answers, and as the
// store keeps its answer) shows them as the stored contact and method of that id: the cash payment
// counts as cash (tendered amount and change), the digital fee is added, the customer is named.
#include "modules/sales-invoice/screens/invoicedetailfigures.h"
#include "modules/sales-invoice/screens/invoicereferences.h"
#include "modules/sales-invoice/screens/invoicerows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The device's stored records.
InvoiceReferences::Lookups stored()
{
    InvoiceReferences::Lookups l;
    l.customer = [](const QString &id) -> std::optional<QJsonObject> {
        if (id == u"c1")
            return parse(R"({"id":"c1","name":"Budi"})");
        return std::nullopt;
    };
    l.paymentMethod = [](const QString &id) -> std::optional<QJsonObject> {
        if (id == u"pm-cash")
            return parse(R"({"id":"pm-cash","type":"cash","name":"Tunai"})");
        if (id == u"pm-edc")
            return parse(R"({"id":"pm-edc","type":"edc","name":"BCA","bank_account":{"bank":{"code":"BCA"}}})");
        if (id == u"pm-qris")
            return parse(R"({"id":"pm-qris","type":"qris","name":"QRIS",
                "digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}})");
        return std::nullopt;
    };
    return l;
}

// A demo cash sale: one line of 4,440, 5,000 handed over.
QByteArray cashSale(const QByteArray &method)
{
    return R"({"customer":{"id":"c1"},"total_amount":4440,"pos_payment_amount":5000,
        "line_items":[{"line_number":1,"quantity":1,"unit_price":4440,"product":{"name":"Air"}}],
        "payments":[{"is_cash":true,"amount_origin":4440,"payment_method":)" + method + "}]}";
}

QString paymentsText(const QVariantMap &receipt)
{
    QStringList rows;
    for (const QVariant &p : receipt.value("payments").toList())
        rows << p.toMap().value("name").toString() + "=" + p.toMap().value("amount").toString().trimmed();
    return rows.join(' ');
}

} // namespace

class TestInvoiceReferences : public QObject
{
    Q_OBJECT

private slots:
    void cashAndChange_data()
    {
        QTest::addColumn<QByteArray>("sale");
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("change");
        QTest::newRow("cash method by id") << cashSale(R"({"id":"pm-cash"})") << "Cash=5,000" << "560";
        QTest::newRow("cash method in full") << cashSale(R"({"id":"pm-cash","type":"cash","name":"Tunai"})")
                                             << "Cash=5,000" << "560";
        QTest::newRow("card terminal by id") << cashSale(R"({"id":"pm-edc"})") << "EDC BCA=4,440" << "5,000";
        // A method the device does not hold stays unknown: not counted as cash.
        QTest::newRow("unknown method") << cashSale(R"({"id":"pm-gone"})") << "=4,440" << "5,000";
        // A method that has its type keeps it, whatever the store holds under its id.
        QTest::newRow("typed method kept") << cashSale(R"({"id":"pm-cash","type":"other","name":"Voucher"})")
                                           << "Voucher=4,440" << "5,000";
    }
    void cashAndChange()
    {
        QFETCH(QByteArray, sale);
        QFETCH(QString, payments);
        QFETCH(QString, change);
        const QJsonObject completed = InvoiceReferences::completed(parse(sale), stored());
        const QVariantMap r = InvoiceDetailRules::receipt(completed.toVariantMap(), false);
        QCOMPARE(paymentsText(r), payments);
        QCOMPARE(r.value("change").toString().trimmed(), change);
    }

    void customer_data()
    {
        QTest::addColumn<QByteArray>("customer");
        QTest::addColumn<QString>("name");
        QTest::newRow("by id") << QByteArray(R"({"id":"c1"})") << "Budi";
        QTest::newRow("named: kept") << QByteArray(R"({"id":"c1","name":"Budi Lama"})") << "Budi Lama";
        QTest::newRow("unknown id") << QByteArray(R"({"id":"c9"})") << "";
        QTest::newRow("none") << QByteArray("{}") << "";
    }
    void customer()
    {
        QFETCH(QByteArray, customer);
        QFETCH(QString, name);
        const QJsonObject sale{{"customer", parse(customer)}};
        const QJsonObject completed = InvoiceReferences::completed(sale, stored());
        QCOMPARE(completed.value("customer").toObject().value("name").toString(), name);
    }

    // The row amount adds the fee of a digital method known only by its id.
    void rowTotalWithMethodById()
    {
        const QJsonObject sale = parse(R"({"total_amount":100000,
            "line_items":[{"line_number":1,"quantity":1,"unit_price":100000,"product":{"name":"Kopi"}}],
            "payments":[{"amount_origin":100000,"payment_method":{"id":"pm-qris"}}]})");
        QCOMPARE(InvoiceRowRules::rowTotal(SalesInvoice::fromJson(sale)), 100000.0);
        QCOMPARE(InvoiceRowRules::rowTotal(SalesInvoice::fromJson(InvoiceReferences::completed(sale, stored()))), 100700.0);
    }
};

QTEST_GUILESS_MAIN(TestInvoiceReferences)
#include "tst_invoicereferences.moc"
