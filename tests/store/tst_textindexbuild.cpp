// A large table's text index is read on a thread of its own: look-ups made meanwhile give what
// the plain LIKE query gives, and once the index is taken into use it holds every write made while
// the table was being read, on the store's connection or on another one.
#include "localfixture.h"
#include "statementlog.h"

#include "store/bulkwriter.h"

#include <QSemaphore>
#include <atomic>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

// Past the rows a table may hold to be read in place.
constexpr int kLarge = 3000;

// Only the id and the code differ from one variant to the next; name, price and flags are fixed,
// so a look-up by contents can tell the items apart only by these two.
ProductVariantModel item(const QString &id, const QString &code)
{
    ProductVariantModel v;
    v.id = id;
    v.code = code;
    v.name = QStringLiteral("Barang");
    v.unitPrice = v.unitPriceGross = 1000;
    v.isActive = v.isSalable = true;
    return v;
}

// The row's id comes from n alone, so a second entry with the same n stands for the same row:
// entry(7, "EDIT0007Y") is big-7 with another item code. The given code goes into the nested item,
// not into the entry's own code, which stays B7.
Product entry(int n, const QString &code)
{
    Product p;
    p.id = QStringLiteral("big-%1").arg(n);
    p.code = QStringLiteral("B%1").arg(n);
    p.name = QStringLiteral("Barang");
    p.products = {item(QStringLiteral("big-item-%1").arg(n), code)};
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

// The number is padded to five digits and closed by an X, so no code is part of another one:
// codeOf(42) is BIG00042X. A shorter search such as BIG0299 still picks out a known group, 2990 to
// 2999.
QString codeOf(int n)
{
    return QStringLiteral("BIG%1X").arg(n, 5, 10, QLatin1Char('0'));
}

Product bigEntry(int n)
{
    return entry(n, codeOf(n));
}

// Writes big-0 to big-2999 in one call, so kLarge is the first number without a row.
void fillLarge()
{
    QList<Product> page;
    for (int i = 0; i < kLarge; ++i)
        page << bigEntry(i);
    DBProvider::db().productAddAll(page);
}

SellingPrice price(int n, const QString &itemId)
{
    SellingPrice p;
    p.id = QStringLiteral("sp-%1").arg(n);
    // The searched text is the item's id, chosen by the caller, while the code is C and n. Several
    // prices can therefore share an item id and be found by one search.
    p.product = item(itemId, QStringLiteral("C%1").arg(n));
    p.price.amount = 900;
    p.price.type = QStringLiteral("fixed_price");
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

// The order of the list is kept, so comparing two results also compares their order. A row without
// an id stays in the list as an empty string instead of silently shortening it.
QStringList ids(const QList<Product> &list)
{
    QStringList out;
    for (const Product &p : list)
        out << p.id.value_or(QString());
    return out;
}

QStringList ids(const QList<SellingPrice> &list)
{
    QStringList out;
    for (const SellingPrice &p : list)
        out << p.id.value_or(QString());
    return out;
}

// Runs the given SQL on the store's own connection, with the arguments bound by position from 0. A
// failing query ends the program through qFatal, because QVERIFY's plain return does not fit a
// function that returns a list.
QStringList plainIds(const QString &sql, const QVariantList &args)
{
    QSqlQuery q(DBProvider::db().database());
    q.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        q.bindValue(i, args.at(i));
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    QStringList out;
    while (q.next())
        out << q.value(QStringLiteral("id")).toString();
    return out;
}

// The look-up by item contents without an index, deleted entries included.
QStringList plainChildren(const QString &search)
{
    // The search text goes between the wildcards as it stands, so a % or _ in it would act as a
    // wildcard; the codes used in these tests hold neither.
    return plainIds(QStringLiteral("SELECT * FROM product_catalogs WHERE products LIKE ?"),
                    {QLatin1Char('%') + search + QLatin1Char('%')});
}

QStringList plainPrices(const QString &search)
{
    // Order and limit are part of the comparison: the 10 here goes with the 10 that prices()
    // passes to query().
    return plainIds(QStringLiteral("SELECT * FROM selling_price WHERE (product LIKE ?) ORDER BY product ASC LIMIT 10"),
                    {QLatin1Char('%') + search + QLatin1Char('%')});
}

QStringList itemLookUp(const QString &search)
{
    return ids(DBProvider::db().getProductByChildrenCode(query(1, 10, QString(), {}, search), ChildrenLookup::IncludeDeleted));
}

QStringList prices(const QString &search)
{
    return ids(DBProvider::db().sellingPriceList(query(1, 10, QString(), {}, search)));
}

// The QVERIFY checks return from this helper only, not from the test that called it; the caller
// has to ask currentTestFailed() afterwards.
void writeByAnotherConnection(const QString &sql)
{
    {
        // The inner block ends the life of both the query and the connection object before
        // removeDatabase(), which needs a connection that nothing uses any more.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(DBProvider::filePath());
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// Puts the writes into one transaction of the bulk writer and waits for the job, so they are
// committed when this returns. The outer lambda owns a copy of the list; the inner one may refer
// to it because it runs within the outer one.
void writeByBulkWriter(const QList<DbWrite> &writes)
{
    DBProvider::db()
        .bulkWriter()
        .run([writes] {
            BulkWriter::current()->inTransaction([&] {
                for (const DbWrite &w : writes)
                    DBProvider::db().write(w);
            });
        })
        .waitForFinished();
}

using Change = std::function<void(DBProvider &)>;
using Expected = QList<QPair<QString, QStringList>>; // search, ids found (deleted entries included)

} // namespace

// Lets a std::function travel through a QTest data column and be fetched again. The macro
// specialises a template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestTextIndexBuild : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_store.reset();
        m_reads = 0;
        m_offThread = true;
        // cleanup() leaves permits behind. Without draining them, the next test's held read would
        // pass straight through, or the test would believe a read had begun. Acquiring just what
        // is available cannot block.
        m_reached.acquire(m_reached.available());
        m_go.acquire(m_go.available());
    }

    void cleanup()
    {
        // A read still held would keep the store from closing.
        m_go.release(100);
        // The hook captures this test object and its semaphores, so it is taken out before the
        // store closes and later reads no longer call it.
        TextIndex::setBuildHook({});
        DBProvider::db().close();
    }

    void lookUpsWhileTheTableIsRead_data();
    void lookUpsWhileTheTableIsRead();
    void pricesWhileTheTableIsRead();

private:
    // Holds the first read of the table on its thread until go; counts the reads.
    void holdFirstRead(const char *table)
    {
        // Taken here, on the test's thread; inside the hook the same call names the thread that
        // does the reading.
        const std::thread::id testThread = std::this_thread::get_id();
        TextIndex::setBuildHook([this, table, testThread](const char *read) {
            if (std::strcmp(read, table) != 0)
                return;
            // The flag only ever goes from true to false during a test, so one read on the test's
            // thread is enough to fail the check at the end.
            if (std::this_thread::get_id() == testThread)
                m_offThread = false;
            // The old value is compared, so just the first read sees 0 and waits; a repeated read
            // of the table is counted and runs on. Reporting m_reached before waiting on m_go
            // matters: the other way round the test would wait for a report that cannot come.
            if (m_reads++ == 0) {
                m_reached.release();
                m_go.acquire();
            }
        });
    }

    LocalStore m_store;
    // m_reached tells the test that the read has begun, m_go lets that read continue. The two
    // atomics below are written on the reading thread and read or reset on the test's.
    QSemaphore m_reached;
    QSemaphore m_go;
    std::atomic<int> m_reads{0};
    std::atomic<bool> m_offThread{true};
};

// Each row names a change and the searches to try after it. The first search of a row is also the
// one repeated until the index is in use, and an empty id list means the old text must no longer
// be found.
void TestTextIndexBuild::lookUpsWhileTheTableIsRead_data()
{
    QTest::addColumn<Change>("change"); // made while the table is read
    QTest::addColumn<Expected>("expected");

    QTest::newRow("nothing written") << Change([](DBProvider &) {})
                                     << Expected{{codeOf(42), {"big-42"}}, {"BIG0299", {"big-2990", "big-2991", "big-2992", "big-2993", "big-2994", "big-2995", "big-2996", "big-2997", "big-2998", "big-2999"}}};
    QTest::newRow("entry added") << Change([](DBProvider &db) { db.productAdd(entry(kLarge, QStringLiteral("NEW-0001"))); })
                                 << Expected{{"NEW-0001", {"big-3000"}}, {codeOf(42), {"big-42"}}};
    QTest::newRow("item list edited") << Change([](DBProvider &db) { db.productEdit(entry(7, QStringLiteral("EDIT0007Y"))); })
                                      << Expected{{"EDIT0007Y", {"big-7"}}, {codeOf(7), {}}};
    QTest::newRow("entry downloaded again") << Change([](DBProvider &db) { db.productAdd(entry(8, QStringLiteral("EDIT0008Y"))); })
                                            << Expected{{"EDIT0008Y", {"big-8"}}, {codeOf(8), {}}};
    // Nothing is expected for the deleted entry although the look-up includes deleted ones and the
    // plain query filters nothing. Its neighbour big-10 shows that only the one row went.
    QTest::newRow("entry deleted") << Change([](DBProvider &db) { db.productDelete(bigEntry(9)); })
                                   << Expected{{codeOf(9), {}}, {codeOf(10), {"big-10"}}};
    // The exception leaves inTransaction() and is caught here, so the test goes on. The edit must
    // have left no trace: the new code finds nothing, the old one still finds big-11.
    QTest::newRow("rolled-back transaction") << Change([](DBProvider &db) {
        try {
            db.inTransaction([&] {
                db.productEdit(entry(11, QStringLiteral("EDIT0011Y")));
                throw std::runtime_error("undone");
            });
        } catch (const std::runtime_error &) {
        }
    }) << Expected{{"EDIT0011Y", {}}, {codeOf(11), {"big-11"}}};
    // Rows 0 to 1099 get new codes. The searches test both sides of the edge: 1099 is the last
    // rewritten row, 1100 the first that keeps its code.
    QTest::newRow("more rows written than are noted") << Change([](DBProvider &db) {
        QList<Product> page;
        for (int i = 0; i < 1100; ++i)
            page << entry(i, QStringLiteral("MANY%1Z").arg(i, 4, 10, QLatin1Char('0')));
        db.productAddAll(page);
    }) << Expected{{"MANY1099Z", {"big-1099"}}, {codeOf(1099), {}}, {codeOf(1100), {"big-1100"}}};
    // The text is changed inside the stored column by plain SQL, so none of the store's own write
    // methods takes part in this change.
    QTest::newRow("write by another connection") << Change([](DBProvider &) {
        writeByAnotherConnection(QStringLiteral("UPDATE product_catalogs SET products = replace(products, '%1', 'OTHER0012Z') "
                                                "WHERE id = 'big-12'").arg(codeOf(12)));
    }) << Expected{{"OTHER0012Z", {"big-12"}}, {codeOf(12), {}}};
    // One write replaces an existing row, big-13, and the other adds a new one, big-3001.
    QTest::newRow("page of the bulk writer") << Change([](DBProvider &) {
        writeByBulkWriter({DBProvider::productAddWrite(entry(13, QStringLiteral("BULK0013Z"))),
                           DBProvider::productAddWrite(entry(kLarge + 1, QStringLiteral("BULK3001Z")))});
    }) << Expected{{"BULK0013Z", {"big-13"}}, {"BULK3001Z", {"big-3001"}}, {codeOf(13), {}}};
    QTest::newRow("store emptied") << Change([](DBProvider &db) {
        db.deleteAll();
        db.productAdd(entry(1, QStringLiteral("NEW-0001")));
    }) << Expected{{"NEW-0001", {"big-1"}}, {codeOf(42), {}}};
}

void TestTextIndexBuild::lookUpsWhileTheTableIsRead()
{
    QFETCH(Change, change);
    QFETCH(Expected, expected);
    DBProvider &db = DBProvider::db();
    fillLarge();
    // The table is filled first and the store closed, so that reopening finds a large table and
    // the hook is in place before the read starts.
    db.close();
    holdFirstRead("product_catalogs");
    // Opening starts the read, before any look-up.
    db.database();
    QVERIFY(m_reached.tryAcquire(1, 10000));
    QVERIFY(m_offThread);

    change(db);
    // A failed check inside the change has only left its helper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;
    // The read is still held during this loop. Comparing with the plain query shows that both ways
    // agree; comparing with the written-out ids shows that the change really took place.
    for (const auto &[search, found] : expected) {
        const QStringList rows = itemLookUp(search);
        QCOMPARE(rows, plainChildren(search));
        QCOMPARE(rows, found);
    }

    m_go.release();
    StatementLog log;
    // Taken into use at a look-up once the read ended (another one first if a commit made it stale).
    QTRY_VERIFY_WITH_TIMEOUT((itemLookUp(expected.first().first), log.narrowed(QStringLiteral("product_catalogs"))), 10000);
    for (const auto &[search, found] : expected) {
        const QStringList rows = itemLookUp(search);
        QVERIFY2(log.narrowed(QStringLiteral("product_catalogs")), qPrintable(search));
        QCOMPARE(rows, plainChildren(search));
        QCOMPARE(rows, found);
    }
    QVERIFY(m_offThread);
}

// The same course for selling prices, with one write on the store's connection and one through the
// bulk writer while the read is held.
void TestTextIndexBuild::pricesWhileTheTableIsRead()
{
    DBProvider &db = DBProvider::db();
    QList<SellingPrice> page;
    for (int i = 0; i < kLarge; ++i)
        page << price(i, QStringLiteral("itm%1q").arg(i, 5, 10, QLatin1Char('0')));
    db.sellingPriceAddAll(page);
    db.close();
    holdFirstRead("selling_price");
    db.database();
    QVERIFY(m_reached.tryAcquire(1, 10000));

    db.sellingPriceAdd(price(kLarge, QStringLiteral("itm00078q")));
    writeByBulkWriter({DBProvider::sellingPriceAddWrite(price(kLarge + 1, QStringLiteral("itm00078q")))});
    StatementLog log;
    // The log is asked straight after the look-up, before plainPrices() puts its own query to the
    // table.
    const auto same = [&](const QString &search, qsizetype count, bool narrowed) {
        const QStringList rows = prices(search);
        QCOMPARE(log.narrowed(QStringLiteral("selling_price")), narrowed);
        QCOMPARE(rows, plainPrices(search));
        QCOMPARE(rows.size(), count);
    };
    // Three rows hold this item id: number 78 from the filled page, 3000 from the store and 3001
    // from the bulk writer.
    same(QStringLiteral("itm00078q"), 3, false);
    same(QStringLiteral("itm02999q"), 1, false);

    m_go.release();
    QTRY_VERIFY_WITH_TIMEOUT((prices(QStringLiteral("itm00078q")), log.narrowed(QStringLiteral("selling_price"))), 10000);
    same(QStringLiteral("itm00078q"), 3, true);
    same(QStringLiteral("itm02999q"), 1, true);
    QVERIFY(m_offThread);
}

QTEST_GUILESS_MAIN(TestTextIndexBuild)
#include "tst_textindexbuild.moc"
