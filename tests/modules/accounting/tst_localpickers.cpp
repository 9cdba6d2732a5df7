// The tax and warehouse pickers' lists over the local store: what a search counts and what the next
// page holds, with rows the server deleted among them.
#include "modules/accounting/controllers/taxcontroller.h"
#include "modules/accounting/controllers/warehousescontroller.h"

#include "store/dbprovider.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// 30 rows "Row 00".."Row 29", coded "EVEN" or "ODD"; "Row 00" deleted on the server.
template<class Record, class Add, class Edit>
void storeRows(Add add, Edit edit)
{
    // Half the rows are even, so "EVEN" is stored 15 times and "ODD" 15 times; with row 0 deleted,
    // 14 "EVEN" rows and 29 rows in total stay live.
    for (int i = 0; i < 30; ++i) {
        Record r;
        r.id = QStringLiteral("r%1").arg(i);
        r.name = QStringLiteral("Row %1").arg(i, 2, 10, QLatin1Char('0'));
        r.code = i % 2 ? QStringLiteral("ODD") : QStringLiteral("EVEN");
        add(r);
        // The row goes in live and is then edited to carry a deletion time, so it is still in the
        // table and a count that ignores deletion gives 30 instead of 29.
        if (i == 0) {
            r.deleted.time = QStringLiteral("2026-02-01T00:00:00");
            edit(r);
        }
    }
}

template<class Record>
bool allCoded(const QList<Record> &rows, const QString &search)
{
    // A row passes on its code or its name: "even" is found in the code, "Row 1" in the name. An
    // empty list passes too, which the "nothing" case relies on.
    return std::all_of(rows.begin(), rows.end(), [&](const Record &r) {
        return r.code.contains(search, Qt::CaseInsensitive) || r.name.contains(search, Qt::CaseInsensitive);
    });
}
} // namespace

class TestLocalPickers : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        DBProvider &db = DBProvider::db();
        storeRows<Tax>([&](const Tax &t) { db.taxAdd(t); }, [&](const Tax &t) { db.taxEdit(t); });
        storeRows<Warehouse>([&](const Warehouse &w) { db.warehouseAdd(w); },
                             [&](const Warehouse &w) { db.warehouseEdit(w); });
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void searchCountsAndPagesOnUnderTheSameConditions_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("firstPage");
        QTest::newRow("everything live") << "" << 29 << 10;
        QTest::newRow("a code, the deleted row left out") << "even" << 14 << 10;
        // Names are padded to two digits, so "Row 1" finds "Row 10" to "Row 19" and not "Row 01".
        // The ten hits fill one page and the reading loops below never run.
        QTest::newRow("one page") << "Row 1" << 10 << 10;
        QTest::newRow("nothing") << "none" << 0 << 0;
    }

    void searchCountsAndPagesOnUnderTheSameConditions()
    {
        QFETCH(QString, search);
        QFETCH(int, total);
        QFETCH(int, firstPage);

        TaxController taxes;
        taxes.get(search);
        WarehousesController warehouses;
        QueryParam first;
        first.perPage = 10;
        first.search = search;
        warehouses.get(first);

        QCOMPARE(taxes.totalTaxes(), total);
        QCOMPARE(warehouses.totalWarehouses(), total);
        QCOMPARE(taxes.taxes().size(), firstPage);
        QCOMPARE(warehouses.warehouses().size(), firstPage);
        // The picker reads on while fewer rows are held than counted.
        while (taxes.taxes().size() < taxes.totalTaxes()) {
            // The held size must grow with each call; a page that adds nothing fails here instead
            // of looping forever.
            const qsizetype held = taxes.taxes().size();
            taxes.loadMore();
            QVERIFY(taxes.taxes().size() > held);
        }
        while (warehouses.warehouses().size() < warehouses.totalWarehouses()) {
            const qsizetype held = warehouses.warehouses().size();
            warehouses.loadMore();
            QVERIFY(warehouses.warehouses().size() > held);
        }
        QCOMPARE(taxes.taxes().size(), total);
        QCOMPARE(warehouses.warehouses().size(), total);
        // loadMore() is given no search, so this shows that the later pages kept the conditions of
        // the first.
        QVERIFY(allCoded(taxes.taxes(), search));
        QVERIFY(allCoded(warehouses.warehouses(), search));
        QVERIFY(!taxes.isLoadingMore());
        QVERIFY(!warehouses.isLoadingMore());
    }
};

QTEST_MAIN(TestLocalPickers)
#include "tst_localpickers.moc"
