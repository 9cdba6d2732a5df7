// The payment-line editors' rules on the checkout controller: the capped amount fields, the
// titles, what a dialog opens with, the cash write with its cap and tendered amount, and the
// card-terminal and other writes replacing the lines of one method.
#include "signedinoffice.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "records/order/ordertransaction.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

QVariantMap method(const QString &id, const QString &type)
{
    return {{"id", id}, {"type", type}, {"name", "Method " + id}, {"is_active", true},
            {"account", QVariantMap{{"id", "a-" + id}, {"name", "Account " + id}}},
            {"bank_account", QVariantMap{{"id", "b-" + id}, {"name", "PT Toko"},
                                         {"bank", QVariantMap{{"id", 1}, {"code", "B" + id}}}}}};
}

// A written line of a method (none for an empty id) and amount.
PaymentOrders lineOf(const QString &methodId, double amount)
{
    PaymentOrders line;
    line.isCash = true;
    line.amountOrigin = amount;
    if (!methodId.isEmpty()) {
        PaymentMethodCore m;
        m.id = methodId;
        line.paymentMethod = m;
    }
    return line;
}

QStringList idsAndAmounts(const QList<PaymentOrders> &lines)
{
    QStringList out;
    for (const PaymentOrders &line : lines)
        out << QStringLiteral("%1:%2").arg(line.paymentMethod && line.paymentMethod->id ? *line.paymentMethod->id : "-")
                   .arg(line.amountOrigin);
    return out;
}

} // namespace

class TestPaymentEditors : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    PaymentController *ctl = nullptr;

private slots:
    void init()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        QVERIFY(m_office.start(QJsonObject{}));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        ctl = PaymentController::to();
    }
    void cleanup()
    {
        ctl = nullptr;
        Container::instance().reset();
    }

    // With 150,000 due: plain numbers up to it are regrouped, anything larger or not a plain
    // number keeps the old text; an empty text is taken.
    void capAmount_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a digit within") << "15.000" << "15.0000" << "150.000";
        QTest::newRow("a digit beyond") << "150.000" << "150.0000" << "150.000";
        QTest::newRow("just above") << "150.000" << "150.001" << "150.000";
        QTest::newRow("emptied") << "1" << "" << "";
        QTest::newRow("decimal comma") << "15" << "15,5" << "15";
        QTest::newRow("a letter") << "15" << "15a" << "15";
        QTest::newRow("a sign") << "" << "-5" << "";
    }
    void capAmount()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, shown);
        QCOMPARE(ctl->capAmount(oldText, newText, -150000), shown);
    }

    void handleTitle_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("edc") << "edc" << "EDC";
        QTest::newRow("qris") << "qris" << "QRIS";
        QTest::newRow("cash") << "cash" << "Cash";
        QTest::newRow("other") << "other" << "Other";
        QTest::newRow("virtual_account") << "virtual_account" << "Virtual Account";
    }
    void handleTitle()
    {
        QFETCH(QString, type);
        QFETCH(QString, title);
        QCOMPARE(PaymentController::handleTitle(type), title);
    }

    // A new other line opens with the amount due; a line to change opens with its own values and
    // its method carrying the line's account.
    void prefill()
    {
        ctl->total = 150000;
        const QVariantMap other = ctl->prefill(QStringLiteral("other"), {});
        QCOMPARE(other.value("otherValue").toDouble(), 150000.0);
        QCOMPARE(other.value("amountText").toString(), QStringLiteral("150.000"));
        QVERIFY(other.value("chosenMethod").isNull());
        QCOMPARE(ctl->prefill(QStringLiteral("edc"), {}).value("edcAmountText").toString(), QString());

        const QVariantMap prefilled{{"is_cash", false}, {"amount_origin", 150000}, {"description", ""}};
        const QVariantMap fresh = ctl->prefill(QStringLiteral("edc"), prefilled);
        QCOMPARE(fresh.value("edcAmountText").toString(), QStringLiteral("150.000"));
        QCOMPARE(fresh.value("edcReferenceText").toString(), QString());
        QVERIFY(fresh.value("chosenMethod").isNull());

        QVariantMap stored = method("m1", "edc");
        stored["account"] = QVariantMap{{"id", "a-old"}, {"name", "Old"}, {"code", "1-100"}};
        const QVariantMap line{{"payment_method", stored}, {"account", QVariantMap{{"id", "a-line"}, {"name", "Line"}}},
                               {"amount_origin", 25000.5}, {"description", "9876"}};
        const QVariantMap edit = ctl->prefill(QStringLiteral("edc"), line);
        QCOMPARE(edit.value("edcValue").toDouble(), 25000.5);
        QCOMPARE(edit.value("edcReference").toString(), QStringLiteral("9876"));
        QCOMPARE(edit.value("edcReferenceText").toString(), QStringLiteral("9876"));
        const QVariantMap chosen = edit.value("chosenMethod").toMap();
        QCOMPARE(chosen.value("id").toString(), QStringLiteral("m1"));
        QCOMPARE(chosen.value("account").toMap(), (QVariantMap{{"id", "a-line"}, {"name", "Line"}}));
        QCOMPARE(ctl->prefill(QStringLiteral("other"), line).value("otherValue").toDouble(), 25000.5);
    }

    // The cash line is capped at what the other lines leave due; the tendered amount is what was
    // typed.
    void cashWrite_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("edc");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("line");
        QTest::newRow("over the amount due") << 75000.0 << 0.0 << 100000.0 << 75000.0;
        QTest::newRow("under it") << 75000.0 << 0.0 << 50000.0 << 50000.0;
        QTest::newRow("beside a card line") << 75000.0 << 30000.0 << 100000.0 << 45000.0;
        QTest::newRow("card line covers all") << 75000.0 << 80000.0 << 20000.0 << 0.0;
        QTest::newRow("cleared") << 75000.0 << 0.0 << 0.0 << 0.0;
    }
    void cashWrite()
    {
        QFETCH(double, total);
        QFETCH(double, edc);
        QFETCH(double, typed);
        QFETCH(double, line);
        ctl->total = total;
        if (edc > 0)
            ctl->edcPayments = {lineOf(QStringLiteral("m-edc"), edc)};
        ctl->handleAddCashMethod(30000); // an earlier cash line is replaced, not counted
        QSignalSpy redrawn(ctl, &PaymentController::paymentSectionChanged);
        ctl->handleAddCashMethod(typed);
        QVERIFY(ctl->cashPayment);
        QCOMPARE(ctl->cashPayment->amountOrigin, line);
        QCOMPARE(ctl->cashPayment->isCash, true);
        QCOMPARE(ctl->cashPayment->exchangeRate, 1.0);
        QCOMPARE(ctl->cashTendered, typed);
        QVERIFY(redrawn.count() >= 1);
    }

    // The cash line names a cash method this outlet may use, whatever comes first in the list;
    // without one it names none.
    void cashLineMethod()
    {
        QVariantMap foreign = method("m-far", "cash");
        foreign["restricted_departments"] = QVariantList{QVariantMap{{"id", "o9"}, {"name", "Cabang"}}};
        Outlet here;
        here.id = QStringLiteral("o1");
        ctl->outlet = here;
        ctl->total = 42000;
        ctl->paymentMethods = {PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(method("m-edc", "edc"))),
                               PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(foreign)),
                               PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(method("m-near", "cash")))};
        ctl->handleAddCashMethod(50000);
        QCOMPARE(ctl->cashPayment->paymentMethod->id.value_or(QString()), QStringLiteral("m-near"));
        QCOMPARE(ctl->cashPayment->account->id, QStringLiteral("a-m-near"));
        QCOMPARE(ctl->cashPayment->amountOrigin, 42000.0);
        QCOMPARE(ctl->change(), 8000.0);

        ctl->paymentMethods.removeLast();
        ctl->handleAddCashMethod(50000);
        QVERIFY(!ctl->cashPayment->paymentMethod);
        QVERIFY(!ctl->cashPayment->account);
        QCOMPARE(ctl->cashPayment->amountOrigin, 42000.0);
    }

    // A changed line's method gives way to the new line at the end; a new line replaces only the
    // lines without a method; no method chosen writes nothing.
    void lineReplacement_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("changedMethod");
        QTest::addColumn<QString>("newMethod");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("edc: A changed to B") << "edc" << "A" << "B" << QStringList{"B:20", "-:5", "B:99"};
        QTest::newRow("edc: a new A beside A") << "edc" << "" << "A" << QStringList{"A:10", "B:20", "A:30", "A:99"};
        QTest::newRow("other: A changed to A") << "other" << "A" << "A" << QStringList{"B:20", "-:5", "A:99"};
        QTest::newRow("other: no method chosen") << "other" << "A" << "" << QStringList{"A:10", "B:20", "A:30", "-:5"};
    }
    void lineReplacement()
    {
        QFETCH(QString, type);
        QFETCH(QString, changedMethod);
        QFETCH(QString, newMethod);
        QFETCH(QStringList, after);
        const QList<PaymentOrders> before{lineOf("A", 10), lineOf("B", 20), lineOf("A", 30), lineOf("", 5)};
        QVariantMap changed;
        if (!changedMethod.isEmpty())
            changed = QVariantMap{{"payment_method", method(changedMethod, type)}, {"amount_origin", 10}};
        const QVariantMap chosen = newMethod.isEmpty() ? QVariantMap() : method(newMethod, type);
        bool written = false;
        QList<PaymentOrders> *lines = type == u"edc" ? &ctl->edcPayments : &ctl->otherPayments;
        *lines = before;
        if (type == u"edc")
            written = ctl->handleAddEdcMethod(chosen, QStringLiteral("4242"), 99, changed);
        else
            written = ctl->handleAddOtherMethod(chosen, 99, changed);
        QCOMPARE(written, !newMethod.isEmpty());
        QCOMPARE(idsAndAmounts(*lines), after);
    }

    // What the written lines hold: paid now, the method's account, the card terminal's bank
    // account and reference; the other line's picture is not copied.
    void writtenLines()
    {
        QVERIFY(ctl->handleAddEdcMethod(method("m1", "edc"), QStringLiteral("123456"), 150000));
        const QJsonObject edc = ctl->edcPayments.value(0).toJson();
        QCOMPARE(edc.value("is_cash").toBool(), true);
        QCOMPARE(edc.value("account").toObject(), (QJsonObject{{"id", "a-m1"}, {"name", "Account m1"}}));
        QCOMPARE(edc.value("payment_method").toObject().value("bank_account").toObject().value("bank").toObject()
                     .value("code").toString(), QStringLiteral("Bm1"));
        QCOMPARE(edc.value("description").toString(), QStringLiteral("123456"));
        QCOMPARE(edc.value("amount_origin").toDouble(), 150000.0);
        QCOMPARE(edc.value("input_type").toString(), QString());
        QVERIFY(edc.value("currency").isNull());

        QVariantMap qr = method("m2", "other");
        qr["image_url"] = QStringLiteral("https://x/qr.png");
        QVERIFY(ctl->handleAddOtherMethod(qr, 70000));
        const QJsonObject other = ctl->otherPayments.value(0).toJson();
        QCOMPARE(other.value("payment_method").toObject().value("name").toString(), QStringLiteral("Method m2"));
        QVERIFY(other.value("payment_method").toObject().value("bank_account").isNull());
        QCOMPARE(other.value("description").toString(), QString());
        QCOMPARE(other.value("image_url").toString(), QString());
    }
};

QTEST_MAIN(TestPaymentEditors)
#include "tst_paymenteditors.moc"
