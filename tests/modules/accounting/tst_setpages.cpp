// The tax and warehouse pages over the stand-in back office: the request each query makes and the
// page read from the answer.
#include "modules/accounting/repositories/setpagerepository.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>

class TestSetPages : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    void init()
    {
        const QJsonArray taxes{QJsonObject{{"id", "t1"}, {"name", "VAT"}, {"code", "PPN"}, {"rate", 11}}};
        const QJsonArray warehouses{QJsonObject{{"id", "w1"}, {"name", "Main"}, {"is_active", true}}};
        QVERIFY(m_office.start(QJsonObject{{"taxes", taxes}, {"warehouses", warehouses}}));
    }

    void eachQueryAsksForItsSetsPath_data()
    {
        QTest::addColumn<bool>("isTax");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("target");
        // Page 2 and the search "Main" are set in the query but missing from the target: the
        // filter is appended as given and the rest is dropped.
        QTest::newRow("warehouses: the filter only") << false << "&isort[deleted[time]]=-1&status=deleted" << "Main"
            << "/api/v2/warehouses?is_active=true&isort[deleted[time]]=-1&status=deleted";
        QTest::newRow("warehouses: no filter") << false << "" << "x" << "/api/v2/warehouses?is_active=true";
        // An empty filter leaves "?&page=2". The test sets no page size, so per_page=10 is the
        // default of QueryParam; the space in the search becomes %20.
        QTest::newRow("taxes: the filter first") << true << "" << "v a"
            << "/api/v2/taxes?&page=2&per_page=10&search[name,code]=v%20a";
    }

    void eachQueryAsksForItsSetsPath()
    {
        QFETCH(bool, isTax);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, target);
        QueryParam q;
        q.page = 2;
        q.filter = filter;
        q.search = search;
        try {
            // The temporary repository lives to the end of the full statement, so it outlasts the
            // task that waitTask() runs on it.
            if (isTax)
                waitTask(TaxesRepository().get(q));
            else
                waitTask(WarehouseRepository().get(q));
        } catch (const std::exception &) {
            // Only what was asked matters here.
        }
        // The request log is compared, not the result, so the check holds even when the call
        // threw.
        QCOMPARE(m_office->requests().last().target, target);
    }

    void aTaxPageReadsItsRows()
    {
        QueryParam q;
        const Taxes page = waitTask(TaxesRepository().get(q, true));
        // One tax was seeded in init(), so one row is the whole page, and its rate arrives as the
        // number 11.
        QCOMPARE(page.results.size(), 1);
        QCOMPARE(page.results.first().rate, 11);
    }
};

QTEST_MAIN(TestSetPages)
#include "tst_setpages.moc"
