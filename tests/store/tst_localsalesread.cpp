// The local sales read on a thread of their own: the same sales in the same order as the plain
// read, in batches from one snapshot, and a read stopped or cut by the store's closing.
#include "localfixture.h"
#include "store/salesread.h"

#include <QSignalSpy>

namespace {

// Sale i on one of a few days, several at the same time (the order of ties counts), every third
// one not yet uploaded, every seventh a draft.
SalesInvoice sale(int i)
{
    SalesInvoice s;
    s.id = QStringLiteral("id-%1").arg(i);
    s.number = QStringLiteral("N-%1").arg(i, 4, 10, QLatin1Char('0'));
    s.date = QDate(2026, 3, 5).addDays(-(i % 4)).toString(Qt::ISODate);
    s.time = QTime(9, 0).addSecs((i % 5) * 600).toString(QStringLiteral("HH:mm:ss"));
    s.status = i % 7 == 0 ? QStringLiteral("draft") : QStringLiteral("approved");
    s.synced = i % 3 != 0;
    s.customer.name = QStringLiteral("Pelanggan %1").arg(i % 6);
    return s;
}

void storeSales(int n)
{
    DBProvider::db().inBulkTransaction([n] {
        for (int i = 0; i < n; ++i)
            DBProvider::db().salesInvoiceAdd(sale(i));
    });
}

QStringList numbersOf(const QList<SalesInvoice> &sales)
{
    QStringList out;
    for (const SalesInvoice &s : sales)
        out << s.number;
    return out;
}

struct Batch
{
    QList<SalesInvoice> sales;
    qsizetype total;
    bool last;
    QString error;
};

// Every batch of a read, to its last.
QList<Batch> readAll(const QueryParam &q)
{
    QList<Batch> out;
    LocalSalesRead read(q);
    QObject::connect(&read, &LocalSalesRead::batchRead, &read,
                     [&](const QList<SalesInvoice> &s, qsizetype total, bool last, const QString &error) {
                         out.append({s, total, last, error});
                     });
    if (!QTest::qWaitFor([&] { return !out.isEmpty() && out.last().last; }, 20000))
        qWarning("the read did not end");
    return out;
}

} // namespace

class TestLocalSalesRead : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store.reset(); }

    // The batches, joined, are what getLocalSalesInvoice gives for the same query.
    void theSameSalesAsThePlainRead_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("search");
        QTest::newRow("empty table") << 0 << "" << QVariantList{} << "";
        QTest::newRow("one batch") << 30 << "status = ?" << QVariantList{"approved"} << "";
        QTest::newRow("many batches") << LocalSalesRead::kFirstBatch + 2 * LocalSalesRead::kBatch + 11 << "status = ?"
                                      << QVariantList{"approved"} << "";
        QTest::newRow("unsent, a number") << 300 << "synced != ?" << QVariantList{1} << "";
        QTest::newRow("a search") << 300 << "status = ?" << QVariantList{"approved"} << "Pelanggan 2";
        QTest::newRow("a search with a quote") << 50 << "" << QVariantList{} << "it's";
    }
    void theSameSalesAsThePlainRead()
    {
        QFETCH(int, stored);
        QFETCH(QString, filter);
        QFETCH(QVariantList, args);
        QFETCH(QString, search);
        storeSales(stored);
        QueryParam q;
        q.filter = filter;
        q.filterArgs = args;
        if (!search.isEmpty())
            q.search = search;
        const QList<SalesInvoice> plain = DBProvider::db().getLocalSalesInvoice(q);

        const QList<Batch> batches = readAll(q);
        QVERIFY(!batches.isEmpty());
        QList<SalesInvoice> joined;
        for (qsizetype i = 0; i < batches.size(); ++i) {
            QVERIFY2(batches.at(i).error.isEmpty(), qPrintable(batches.at(i).error));
            QCOMPARE(batches.at(i).last, i == batches.size() - 1);
            QCOMPARE(batches.at(i).total, plain.size());
            QVERIFY(batches.at(i).sales.size() <= (i == 0 ? LocalSalesRead::kFirstBatch : LocalSalesRead::kBatch));
            joined.append(batches.at(i).sales);
        }
        QCOMPARE(numbersOf(joined), numbersOf(plain));
        // Whole sales, as the plain read makes them.
        for (qsizetype i = 0; i < joined.size(); ++i)
            QCOMPARE(joined.at(i).toJson(), plain.at(i).toJson());
    }

    // A sale written while a read runs is not half in it: the read keeps the table as it began.
    void oneSnapshot()
    {
        storeSales(LocalSalesRead::kFirstBatch + LocalSalesRead::kBatch + 5);
        QueryParam q;
        QList<SalesInvoice> joined;
        bool done = false;
        LocalSalesRead read(q);
        bool wrote = false;
        connect(&read, &LocalSalesRead::batchRead, this, [&](const QList<SalesInvoice> &s, qsizetype, bool last, const QString &) {
            joined.append(s);
            done = last;
            if (!wrote) {
                wrote = true;
                SalesInvoice newest = sale(9999);
                newest.date = QStringLiteral("2030-01-01");
                DBProvider::db().salesInvoiceAdd(newest);
                DBProvider::db().salesInvoiceDelete(sale(1));
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QCOMPARE(joined.size(), LocalSalesRead::kFirstBatch + LocalSalesRead::kBatch + 5);
        QVERIFY(!numbersOf(joined).contains(sale(9999).number));
        QVERIFY(numbersOf(joined).contains(sale(1).number));
    }

    // Deleting a read or closing the store stops it, at once or between batches, and a read
    // started after it ends as usual.
    void stoppedReads_data()
    {
        QTest::addColumn<bool>("closeStore");
        QTest::addColumn<bool>("afterFirstBatch");
        QTest::newRow("deleted at once") << false << false;
        QTest::newRow("deleted after its first batch") << false << true;
        QTest::newRow("store closed at once") << true << false;
        QTest::newRow("store closed after the first batch") << true << true;
    }
    void stoppedReads()
    {
        QFETCH(bool, closeStore);
        QFETCH(bool, afterFirstBatch);
        const int stored = LocalSalesRead::kFirstBatch + 4 * LocalSalesRead::kBatch;
        storeSales(stored);
        int batches = 0;
        auto read = std::make_unique<LocalSalesRead>(QueryParam{});
        connect(read.get(), &LocalSalesRead::batchRead, this,
                [&](const QList<SalesInvoice> &, qsizetype, bool, const QString &) { ++batches; });
        if (afterFirstBatch)
            QTRY_VERIFY_WITH_TIMEOUT(batches > 0, 20000);
        if (closeStore) {
            DBProvider::db().close();
            DBProvider::db().database();
        } else {
            read.reset();
        }
        const QList<Batch> again = readAll(QueryParam{});
        QVERIFY(!again.isEmpty() && again.last().last);
        QVERIFY(again.last().error.isEmpty());
        QCOMPARE(again.last().total, stored);
    }

private:
    LocalStore m_store;
};

QTEST_GUILESS_MAIN(TestLocalSalesRead)
#include "tst_localsalesread.moc"
