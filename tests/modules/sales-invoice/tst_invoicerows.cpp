// What the completed-sales list and the sale detail show of a sale: the day groups of each mode,
// the row amount with a digital payment's fee, and the detail's receipt figures.
#include "groupstext.h"
#include "modules/sales-invoice/screens/invoicedetailfigures.h"
#include "modules/sales-invoice/screens/invoicerows.h"

#include "core/lang.h"

#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The receipt rules take a variant map, while rowTotal takes a SalesInvoice. Unreadable JSON gives
// an empty map rather than an error.
QVariantMap saleMap(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object().toVariantMap();
}


// Holds just the two fields these checks need: synced decides the mode a sale belongs to, and
// number identifies it in the result.
QVariantMap item(const QString &number, bool synced)
{
    return {{"number", number}, {"synced", synced}};
}

// One line of 100,000, no tax.
const QByteArray kLine = R"("line_items":[{"line_number":1,"quantity":1,"unit_price":100000,"product":{"name":"Kopi"}}])";

QString under(const QVariantMap &receipt, const QString &key)
{
    for (const QVariant &r : receipt.value("under").toList()) {
        if (r.toMap().value("key") == key)
            return r.toMap().value("label").toString() + "=" + r.toMap().value("value").toString().trimmed();
    }
    return QStringLiteral("<none>");
}

} // namespace

// The rules are called as static functions on literal sales, with no store, office or controller
// involved. Each _data function feeds the test of the same name.
class TestInvoiceRows : public QObject
{
    Q_OBJECT

private slots:
    // A day keeps only the sales of the mode; a day left without one has no header either.
    void shownGroups_data()
    {
        QTest::addColumn<bool>("unposted");
        QTest::addColumn<QString>("shown");
        // Posted mode takes A1 from the mixed day and C1, and loses 2026-03-04 because B1 and B2
        // are both unposted. Unposted mode takes A2, B1 and B2, and loses 2026-03-03, whose only
        // sale is posted.
        QTest::newRow("posted mode drops the all-unposted day") << false << "2026-03-05: A1 | 2026-03-03: C1";
        QTest::newRow("unposted mode keeps only unposted") << true << "2026-03-05: A2 | 2026-03-04: B1 B2";
    }
    void shownGroups()
    {
        QFETCH(bool, unposted);
        QFETCH(QString, shown);
        // The days run newest first, and the expected texts keep that order: filtering must not
        // sort or merge the groups.
        const QVariantList groups{
            QVariantMap{{"group", "2026-03-05"}, {"items", QVariantList{item("A1", true), item("A2", false)}}},
            QVariantMap{{"group", "2026-03-04"}, {"items", QVariantList{item("B1", false), item("B2", false)}}},
            QVariantMap{{"group", "2026-03-03"}, {"items", QVariantList{item("C1", true)}}}};
        const QVariantList out = InvoiceRowRules::shownGroups(groups, unposted);
        QCOMPARE(groupsText(out), shown);
        // The flat list (what Enter opens by position) follows the shown order across the days.
        QStringList flat;
        for (const QVariant &s : InvoiceRowRules::shownSales(out))
            flat << s.toMap().value("number").toString();
        // Derives the flat order from the expected text by cutting each date with its colon and
        // the separators: "2026-03-05: A1 | 2026-03-03: C1" becomes "A1 C1". The copy is needed
        // because remove() changes the string in place and the fetched value is const.
        QCOMPARE(flat.join(' '), QString(shown).remove(QRegularExpression("[0-9-]{10}: ")).replace(" | ", " "));
    }

    void rowTotal_data()
    {
        QTest::addColumn<QByteArray>("sale");
        QTest::addColumn<double>("total");
        // With no stored total in the sale, the amount has to come from the line: 1 x 100,000.
        QTest::newRow("plain") << QByteArray("{" + kLine + "}") << 100000.0;
        // The fee is 0.7 % of 100,000, which is 700, and is added on top of the stored total.
        QTest::newRow("QRIS 0.7 % of the stored total")
            << QByteArray("{" + kLine + R"(,"total_amount":100000,"payments":[{"amount_origin":100000,"payment_method":
               {"type":"qris","digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}}}]})")
            << 100700.0;
        // A fixed fee instead of a rate: 4,000 is added as it stands, giving 104,000.
        QTest::newRow("virtual account charge amount")
            << QByteArray("{" + kLine + R"(,"total_amount":100000,"payments":[{"amount_origin":100000,"payment_method":
               {"type":"virtual_account","digital_payment":{"provider":{"transaction_term":
               {"virtual_account":{"charge_amount":4000}}}}}}]})")
            << 104000.0;
        // The exchange_rate of 10 on a service charge must not raise the row amount: neither 10
        // nor 10 % is added.
        QTest::newRow("service charges only: no other cost")
            << QByteArray("{" + kLine + R"(,"others":[{"description":"ServiceCharge","amount":0,"exchange_rate":10}]})")
            << 100000.0;
        // The fraction is cut, not rounded: 1500.75 counts as 1500 and gives 101,500, where
        // rounding would give 101,501.
        QTest::newRow("other cost counts as a whole number")
            << QByteArray("{" + kLine + R"(,"others":[{"description":"","amount":1500.75}]})") << 101500.0;
    }
    void rowTotal()
    {
        QFETCH(QByteArray, sale);
        QFETCH(double, total);
        // QCOMPARE compares doubles with a small relative tolerance, so a rounding error in the
        // last digits of the fee does not fail a row.
        QCOMPARE(InvoiceRowRules::rowTotal(SalesInvoice::fromJson(QJsonDocument::fromJson(sale).object())), total);
    }

    // The detail's rows under the subtotal, its total and its payments.
    void detailFigures_data()
    {
        QTest::addColumn<QByteArray>("sale");
        QTest::addColumn<QString>("key");      // a row under the subtotal, or "total", "payments", "change", "line"
        QTest::addColumn<QString>("expected");
        // For a rate the label carries the percentage and the value the amount in money: 10 % of
        // 100,000 is 10,000.
        QTest::newRow("final discount rate 10")
            << QByteArray("{" + kLine + R"(,"final_discount":{"input_type":"rate","rate":10,"amount":10000}})")
            << "discount" << "Discount 10%=10,000";
        // An amount discount has no percentage to show, but the blank before it stays in the
        // label, hence "Discount =" with a space.
        QTest::newRow("final discount amount")
            << QByteArray("{" + kLine + R"(,"final_discount":{"input_type":"amount","rate":0,"amount":5000}})")
            << "discount" << "Discount =5,000";
        QTest::newRow("other cost 1500.75 shows 1500")
            << QByteArray("{" + kLine + R"(,"others":[{"description":"","amount":1500.75}]})") << "otherCost"
            << "Other Cost=1,500";
        QTest::newRow("other cost 1500.75 counts 1500")
            << QByteArray("{" + kLine + R"(,"others":[{"description":"","amount":1500.75}]})") << "total" << "101,500";
        QTest::newRow("no other cost row without one") << QByteArray("{" + kLine + "}") << "otherCost" << "<none>";
        // A cash payment shows the 50,000 handed over, not the 47,000 it pays.
        QTest::newRow("cash handed over")
            << QByteArray("{" + kLine + R"(,"pos_payment_amount":50000,"payments":[{"amount_origin":47000,
               "payment_method":{"type":"cash","name":"Cash"}}]})")
            << "payments" << "Cash=50,000";
        // 50,000 handed over less the payment's 47,000 leaves 3,000. The line's 100,000 plays no
        // part in it.
        QTest::newRow("change")
            << QByteArray("{" + kLine + R"(,"pos_payment_amount":50000,"payments":[{"amount_origin":47000,
               "payment_method":{"type":"cash","name":"Cash"}}]})")
            << "change" << "3,000";
        // With nothing handed over the change is an empty text, not "0".
        QTest::newRow("nothing handed over: no change") << QByteArray("{" + kLine + "}") << "change" << "";
        // Two at 5,000 make 10,000, of which the discount's 1,000 is 10 %. The line shows the rate
        // with one decimal and not the amount.
        QTest::newRow("line rate discount 10")
            << QByteArray(R"({"line_items":[{"line_number":1,"quantity":2,"unit_price":5000,"product":{"name":"Teh"},
               "discount":{"type":"rate","rate":10,"amount":1000}}]})")
            << "line" << "10.0 %";
        QTest::newRow("QRIS fee row")
            << QByteArray("{" + kLine + R"(,"total_amount":100000,"payments":[{"amount_origin":100000,"payment_method":
               {"type":"qris","name":"QRIS","digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}}}]})")
            << "fee" << Lang::t("transaction_fee") + "=700 (0.7 %)";
        // The same sale as in the fee row above: the 700 shown there must also be in the total.
        QTest::newRow("QRIS fee in the total")
            << QByteArray("{" + kLine + R"(,"total_amount":100000,"payments":[{"amount_origin":100000,"payment_method":
               {"type":"qris","name":"QRIS","digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}}}]})")
            << "total" << "100,700";
    }
    void detailFigures()
    {
        QFETCH(QByteArray, sale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QVariantMap r = InvoiceDetailRules::receipt(saleMap(sale), false);
        QString got;
        if (key == "total" || key == "change") {
            got = r.value(key).toString().trimmed();
        } else if (key == "payments") {
            QStringList rows;
            for (const QVariant &p : r.value("payments").toList())
                rows << p.toMap().value("name").toString() + "=" + p.toMap().value("amount").toString().trimmed();
            got = rows.join(' ');
        } else if (key == "line") {
            // value(0) on an empty list gives an invalid QVariant, so a receipt without blocks
            // ends as an empty text and a failed comparison, not a crash.
            got = r.value("blocks").toList().value(0).toMap().value("discount").toString();
        } else {
            got = under(r, key);
        }
        QCOMPARE(got, expected);
    }

    // The order type shows only in the restaurant edition, its words capitalised.
    void orderType_data()
    {
        QTest::addColumn<bool>("restaurant");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        // The underscore becomes a blank and each word gets a capital. In the restaurant edition
        // an empty type shows "-", while retail shows nothing even when the sale has a type.
        QTest::newRow("restaurant") << true << "dine_in" << "Dine In";
        QTest::newRow("restaurant, none") << true << "" << "-";
        QTest::newRow("retail") << false << "dine_in" << "";
    }
    void orderType()
    {
        QFETCH(bool, restaurant);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        // The sale has no lines, payments or totals, so receipt() must also cope with a map that
        // holds one field.
        const QVariantMap sale{{"order_type", type}};
        QCOMPARE(InvoiceDetailRules::receipt(sale, restaurant).value("orderType").toString(), shown);
    }
};

QTEST_GUILESS_MAIN(TestInvoiceRows)
#include "tst_invoicerows.moc"
