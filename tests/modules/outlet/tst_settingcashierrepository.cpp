#include "modules/outlet/repositories/settingcashierrepository.h"

#include "backoffice.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>

class TestSettingCashierRepository : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    void init()
    {
        const QJsonObject stored{{"id", "s-stored"}, {"status", "finished"}, {"tax_amount", "12.5"},
                                 {"cash_amount", QJsonObject{{"ending_balance", 90000}}}};
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{stored}}}));
    }

    void readsOneShiftById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("sales");
        QTest::addColumn<double>("endingBalance");
        QTest::newRow("stored shift") << "s-stored" << "finished" << 0 << 90000.0;
        QTest::newRow("the stand-in's closed shift") << "shift-closed-1" << "finished" << 4 << 240000.0;
    }
    void readsOneShiftById()
    {
        QFETCH(QString, id);
        QFETCH(QString, status);
        QFETCH(int, sales);
        QFETCH(double, endingBalance);
        SettingCashierRepository repository;
        const CashierManagement shift = waitTask(repository.getDetailCloseCahier(id));
        QCOMPARE(shift.id, id);
        QCOMPARE(shift.status, status);
        QCOMPARE(shift.salesAmount.size(), sales);
        QCOMPARE(shift.cashAmount.endingBalance, endingBalance);

        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QString("GET"));
        QCOMPARE(sent.path, "/shift_managements/" + id);
        QVERIFY(sent.headers.value("authorization").startsWith("Bearer "));
        QCOMPARE(sent.headers.value("slug"), SignedInOffice::kSlug);
    }

    void errorAnswerRaisesTheServerError()
    {
        SettingCashierRepository repository;
        try {
            waitTask(repository.getDetailCloseCahier("nope"));
            QFAIL("an unknown shift must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 404);
            QCOMPARE(e.error().message, QString("Shift not found"));
        }
    }

    void lostConnectionIsPassedOn()
    {
        m_office->addFault("GET", "/shift_managements/.*", Fault{.drop = Fault::DropBeforeHandling});
        SettingCashierRepository repository;
        bool failed = false;
        try {
            waitTask(repository.getDetailCloseCahier("s-stored"));
        } catch (const ServerError &) {
            QFAIL("no answer is no server error");
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
    }

    // The open shift as the shift list and the current shift answer it: what was sold in it so far,
    // its summary worked out from the sale as the till uploads it.
    void openShiftCarriesItsSales_data()
    {
        QTest::addColumn<QJsonObject>("sale");
        QTest::addColumn<QList<double>>("summary"); // subtotal, total, discount, tax, service
        const auto line = [](double quantity, double price, const QJsonObject &discount, int taxRate) {
            QJsonObject l{{"quantity", quantity}, {"unit_price", price}, {"product", QJsonObject{{"id", "p1"}}}};
            if (!discount.isEmpty())
                l.insert("discount", discount);
            if (taxRate > 0)
                l.insert("taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"code", "PPN"}, {"name", "PPN"}, {"rate", taxRate}}});
            return l;
        };
        QTest::newRow("line rate, final rate before tax, service charge")
            << QJsonObject{{"line_items", QJsonArray{line(2, 50000, {{"type", "rate"}, {"rate", 10}}, 11)}},
                           {"final_discount", QJsonObject{{"input_type", "rate"}, {"rate", 5}, {"type", "before_taxes"}}},
                           {"others", QJsonArray{QJsonObject{{"amount", 4275}, {"amount_origin", 4275}, {"description", "servicecharge"}}}},
                           {"total_amount", 99180}}
            << QList<double>{100000, 99180, 14500, 9405, 4275};
        QTest::newRow("line amount, final rate after tax")
            << QJsonObject{{"line_items", QJsonArray{line(1, 100000, {{"type", "amount"}, {"amount", 10000}}, 10)}},
                           {"final_discount", QJsonObject{{"input_type", "rate"}, {"rate", 10}, {"type", "after_taxes"}}},
                           {"total_amount", 89100}}
            << QList<double>{100000, 89100, 19900, 9000, 0};
        QTest::newRow("neither discount nor tax")
            << QJsonObject{{"line_items", QJsonArray{line(3, 10000, {}, 0), line(1, 5000, {}, 0)}}, {"total_amount", 35000}}
            << QList<double>{35000, 35000, 0, 0, 0};
    }
    void openShiftCarriesItsSales()
    {
        QFETCH(QJsonObject, sale);
        QFETCH(QList<double>, summary);
        SettingCashierRepository repository;
        const QJsonObject open{{"cash_amount", QJsonObject{{"beginning_balance", 100000}}}, {"date", "2026-12-27"}, {"time", "08:00:00"}};
        const CashierManagement opened = waitTask(repository.postOpenCashier(open));
        const QString cashier =
            m_office->find(SignedInOffice::kSlug, "shift_managements", opened.id)->value("created")["user"]["email"].toString();
        QVERIFY(!cashier.isEmpty());
        const double total = sale.value("total_amount").toDouble();
        sale.insert("status", "approved");
        sale.insert("payments", QJsonArray{QJsonObject{{"is_cash", true}, {"amount", total}, {"amount_origin", total},
                                                       {"payment_method", QJsonObject{{"id", "pm-cash"}}}}});
        QVERIFY(m_office->insert(SignedInOffice::kSlug, "sales_invoices", sale, cashier));

        const QString today = m_office->now().toString("yyyy-MM-dd");
        const CashierManagements listed = waitTask(repository.get(today, today, QString()));
        const CashierManagement current = waitTask(repository.getSummaryClosing());
        for (const CashierManagement &shift : listed.results) {
            if (shift.id != opened.id)
                continue;
            for (const CashierManagement &read : {current, shift}) {
                QCOMPARE(read.id, opened.id);
                QCOMPARE(read.salesCount, qint64(1));
                QCOMPARE(read.salesAmount.size(), 1);
                QCOMPARE(read.salesAmount.first().amount, total);
                QCOMPARE(read.cashAmount.mutationIn, total);
                const SalesSummary &s = read.salesSummary;
                QCOMPARE((QList<double>{s.subtotal, s.totalAmount, s.totalDiscount, s.totalTax, s.totalOther}), summary);
            }
            return;
        }
        QFAIL("the open shift is not listed");
    }
};

QTEST_GUILESS_MAIN(TestSettingCashierRepository)
#include "tst_settingcashierrepository.moc"
