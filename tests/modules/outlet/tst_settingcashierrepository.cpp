#include "modules/outlet/repositories/settingcashierrepository.h"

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
};

QTEST_GUILESS_MAIN(TestSettingCashierRepository)
#include "tst_settingcashierrepository.moc"
