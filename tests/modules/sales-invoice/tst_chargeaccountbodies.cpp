// The account of an other charge (the service charge) travels in the held-order, sale and draft
// bodies with its sub-classification as a whole record: the one read with the account, or one
// of defaults when the account carried none, never an empty object.
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// As the cart builds the service charge: the outlet's account by its id alone.
OtherOrders serviceCharge(const std::optional<QJsonObject> &readAccount)
{
    // Both paths end with the id acc-sc. On the id-only path nothing else is set, so the
    // sub-classification sent later comes from the defaults of Account itself.
    Account account;
    if (readAccount)
        account = Account::fromJson(*readAccount);
    else
        account.id = QStringLiteral("acc-sc");
    OtherOrders service;
    service.account = account;
    service.amount = 1000;
    service.amountOrigin = 1000;
    service.exchangeRate = 5;
    service.description = QStringLiteral("servicecharge");
    return service;
}

// A parse error is dropped and gives an empty object. For the account column that would silently
// turn an "as read" row into an "id alone" row, so keep the literals below valid JSON.
QJsonObject parsed(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

class TestChargeAccountBodies : public QObject
{
    Q_OBJECT

private slots:
    void subClassificationIsWhole_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QJsonObject>("account"); // as read; empty: the id alone
        QTest::addColumn<QJsonObject>("sent");    // the sub-classification on the wire
        // A whole record still has a classification object, with null members, while its own texts
        // are empty and its codes 0.
        const QJsonObject defaults = parsed(R"({"alias_name":"","cash_flow_type":"","code":0,
            "classification":{"id":null,"code":null,"name":null},"id":"","is_parent":false,
            "is_variable_cost":false,"name":"","next_account_code":0,"ratio_type":""})");
        // The record read leaves out cash_flow_type, is_variable_cost, next_account_code and
        // ratio_type. The expected wire form has them at their defaults, so the row checks both
        // that read values are kept and that gaps are filled.
        const QJsonObject read = parsed(R"({"id":"acc-sc","code":"4-100","name":"Service",
            "subclassification":{"id":"sc-4","code":4100,"name":"Income","alias_name":"Pendapatan",
            "classification":{"id":"cl-4","code":4,"name":"Revenue"},"is_parent":true}})");
        const QJsonObject readSent = parsed(R"({"alias_name":"Pendapatan","cash_flow_type":"","code":4100,
            "classification":{"id":"cl-4","code":4,"name":"Revenue"},"id":"sc-4","is_parent":true,
            "is_variable_cost":false,"name":"Income","next_account_code":0,"ratio_type":""})");
        // Five bodies with two accounts each give ten rows. A name added here also needs a branch
        // in the test, or it falls through to cartBody.
        for (const char *body : {"held order", "sale", "sale edit", "draft", "draft edit"}) {
            QTest::addRow("%s, account by id", body) << QString::fromLatin1(body) << QJsonObject() << defaults;
            QTest::addRow("%s, account as read", body) << QString::fromLatin1(body) << read << readSent;
        }
    }

    void subClassificationIsWhole()
    {
        QFETCH(QString, body);
        QFETCH(QJsonObject, account);
        QFETCH(QJsonObject, sent);
        const OtherOrders charge = serviceCharge(account.isEmpty() ? std::nullopt : std::optional(account));
        QJsonObject wire;
        if (body == u"held order") {
            Order order;
            order.id = QStringLiteral("o-1");
            order.others = {charge};
            wire = SalesOrderRepository::orderBody(order, false);
        } else {
            SalesInvoice sale;
            sale.id = QStringLiteral("s-1");
            sale.others = {charge};
            // The last branch serves both drafts: "draft" passes false to cartBody and "draft
            // edit" passes true.
            if (body == u"sale")
                wire = PaymentRepository::postOrderBody(sale);
            else if (body == u"sale edit")
                wire = PaymentRepository::editOrderBody(sale);
            else
                wire = PaymentRepository::cartBody(sale, body == u"draft edit");
        }
        const QJsonArray others = wire.value("others").toArray();
        // QCOMPARE leaves the test when it fails, so first() below is not reached with an empty
        // array.
        QCOMPARE(others.size(), 1);
        const QJsonObject sentAccount = others.first().toObject().value("account").toObject();
        QCOMPARE(sentAccount.value("id").toString(), QStringLiteral("acc-sc"));
        // The objects are compared whole: a key too many or too few fails the row, while key order
        // does not matter.
        QCOMPARE(sentAccount.value("subclassification").toObject(), sent);
    }
};

QTEST_GUILESS_MAIN(TestChargeAccountBodies)
#include "tst_chargeaccountbodies.moc"
